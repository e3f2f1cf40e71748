#include <qml/windowminimizer.h>

#include <QEvent>

namespace halcyon {

WindowMinimizer::WindowMinimizer(QObject *parent)
    : QObject(parent)
{
}

WindowMinimizer::~WindowMinimizer()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void WindowMinimizer::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_requestPending = false;
    if (m_window) {
        m_platformMinimized = m_window->windowStates().testFlag(Qt::WindowMinimized);
        m_reportedMinimized = reported() == Reported::Minimized;
        m_window->installEventFilter(this);
    }
    emit windowChanged();
}

void WindowMinimizer::setMinimized(bool minimized)
{
    const bool changed = minimized != m_wanted;
    m_wanted = minimized;
    apply();
    if (changed)
        emit minimizedChanged();
}

WindowMinimizer::Reported WindowMinimizer::reported() const
{
    if (!m_platformMinimized)
        return Reported::Shown;
    return m_window->isExposed() ? Reported::Between : Reported::Minimized;
}

void WindowMinimizer::apply()
{
    if (!m_window || m_requestPending)
        return;
    if (!m_window->isVisible()) {
        // Not on the screen yet: the window is mapped in the state asked for.
        if (m_wanted)
            m_window->showMinimized();
        else
            m_window->showNormal();
        return;
    }
    if (m_wanted == m_reportedMinimized)
        return;
    m_requestPending = true;
    if (m_wanted)
        m_window->showMinimized();
    else
        m_window->showNormal();
}

bool WindowMinimizer::eventFilter(QObject *watched, QEvent *event)
{
    // The platform's reports of the window's state and of its leaving or reaching the screen
    // arrive as spontaneous events; the window's own changes (made by the requests themselves)
    // do not.
    if (watched == m_window && event->spontaneous()
        && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Expose)) {
        if (event->type() == QEvent::WindowStateChange)
            m_platformMinimized = m_window->windowStates().testFlag(Qt::WindowMinimized);
        const Reported now = reported();
        const bool minimized = now == Reported::Minimized;
        if (now != Reported::Between && minimized != m_reportedMinimized) {
            m_reportedMinimized = minimized;
            // The request sent has been carried out (or the user did the same): the next one
            // may go. A change the user made with none pending is left as it is.
            if (m_requestPending) {
                m_requestPending = false;
                apply();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace halcyon
