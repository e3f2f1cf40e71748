#pragma once

#include <QDomElement>
#include <QObject>
#include <QString>

#include <cstddef>

namespace xmpp::iq {

// One IQ class an extension recognises: its name, its recogniser and how a stanza of it is
// parsed and emitted by the extension.
template <class Manager>
struct IqDispatchEntry
{
    const char *name;
    bool (*recognise)(const QDomElement &);
    void (*dispatch)(Manager *, const QDomElement &);
};

// A dispatch of a table: builds the class with its defaults, lets it parse the stanza and emits
// the manager's signal with it.
template <class Manager, class T, void (Manager::*Signal)(T)>
void emitParsed(Manager *manager, const QDomElement &stanza)
{
    T iq;
    iq.parse(stanza);
    emit(manager->*Signal)(iq);
}

// The recognisers are tried in the table's order; the first that accepts an "iq" stanza decides
// its class.
template <class Manager, std::size_t N>
const IqDispatchEntry<Manager> *findIqEntry(const IqDispatchEntry<Manager> (&entries)[N],
                                            const QDomElement &stanza)
{
    if (stanza.tagName() != QLatin1String("iq"))
        return nullptr;
    for (const IqDispatchEntry<Manager> &entry : entries) {
        if (entry.recognise(stanza))
            return &entry;
    }
    return nullptr;
}

// Emits the stanza from the manager when the table recognises it.
template <class Manager, std::size_t N>
bool dispatchIq(const IqDispatchEntry<Manager> (&entries)[N], Manager *manager, const QDomElement &stanza)
{
    const IqDispatchEntry<Manager> *entry = findIqEntry(entries, stanza);
    if (!entry)
        return false;
    entry->dispatch(manager, stanza);
    return true;
}

// The class name the table recognises the stanza as, or an empty string.
template <class Manager, std::size_t N>
QString recognisedIqClass(const IqDispatchEntry<Manager> (&entries)[N], const QDomElement &stanza)
{
    const IqDispatchEntry<Manager> *entry = findIqEntry(entries, stanza);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

} // namespace xmpp::iq
