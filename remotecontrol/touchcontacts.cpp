/*
 * Turns a change of one contact into a frame of all contacts. apply() updates the tracked map,
 * injects a copy of it, then settles the states for the next frame; liftAll() takes the same path
 * once per contact.
 */
#include <remotecontrol/touchcontacts.h>

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace halcyon::systemcursor {

namespace {
// Truncation toward zero of a value that may be anything a peer sends.
int truncated(double value, double low, double high)
{
    // NaN alone differs from itself. It has to go first, because clamping keeps it and converting
    // it to int is undefined.
    if (!(value == value))
        return 0;
    return int(std::trunc(std::clamp(value, low, high)));
}
} // namespace

bool TouchContacts::apply(platform::TouchInjector &injector, int id, bool pressed, int x, int y, double width,
                          double height, double pressure)
{
    auto contact = m_contacts.find(id);
    if (contact == m_contacts.end()) {
        if (!pressed)
            return false;
        // Only a new id meets the limit, so contacts already down still move and lift when the map
        // is full.
        if (m_contacts.size() >= kMaxContacts) {
            qWarning() << "Touch contact" << id << "refused:" << m_contacts.size() << "contacts are already down";
            return false;
        }
        platform::TouchPoint point;
        point.id = id;
        point.state = platform::TouchPoint::Down;
        contact = m_contacts.insert(id, point);
    } else {
        contact->state = pressed ? platform::TouchPoint::Move : platform::TouchPoint::Up;
    }
    contact->x = x;
    contact->y = y;
    // A lift keeps the last size and pressure. A pressure of 0.5 is stored as 512, and 7.0 is
    // clamped to 1.0 and stored as 1024.
    if (pressed) {
        contact->width = truncated(width, 0, 1e6);
        contact->height = truncated(height, 0, 1e6);
        contact->pressure = truncated((pressure == pressure ? std::clamp(pressure, 0.0, 1.0) : 0.0) * 1024, 0, 1024);
    }

    const std::vector<platform::TouchPoint> frame(m_contacts.cbegin(), m_contacts.cend());
    if (!injector.inject(frame)) {
        for (const platform::TouchPoint &p : frame)
            qDebug().nospace() << "Touch injection dump id=" << p.id << " state=" << int(p.state) << " pt=(" << p.x
                               << "," << p.y << ")" << " size=" << p.width << "x" << p.height;
        qWarning() << "Failed to inject" << frame.size() << "Touch events.";
    }

    if (pressed) {
        for (platform::TouchPoint &p : m_contacts)
            p.state = platform::TouchPoint::Move;
    } else {
        m_contacts.remove(id);
    }
    return true;
}

void TouchContacts::liftAll(platform::TouchInjector &injector)
{
    // Walks a copy, since apply() removes each lifted contact from the map.
    const QList<platform::TouchPoint> down = m_contacts.values();
    for (const platform::TouchPoint &p : down)
        apply(injector, p.id, false, p.x, p.y, 0, 0, 0);
    m_contacts.clear();
}

} // namespace halcyon::systemcursor
