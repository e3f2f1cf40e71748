#pragma once

#include <platform/input/inputinjector.h>

#include <QMap>
#include <QRect>

namespace halcyon::systemcursor {

// The fingers of a peer's touch input on this computer. Each change of one contact is injected
// as one frame carrying every tracked contact in ascending id order: the changed one with its new
// position and state, the others as they stand. A contact goes down, moves and is lifted; after
// a frame, every contact still down is a move in the next one.
class TouchContacts
{
public:
    static constexpr int kMaxContacts = platform::TouchInjector::kMaxContacts;

    // A contact of the given id touches (pressed) or is lifted at the desktop point (x, y),
    // already inside the shared screen; width and height in pixels, pressure 0 ... 1.
    // A lift of an unknown id does nothing; a contact beyond the limit is refused. Returns
    // whether a frame was handed to the injector.
    bool apply(platform::TouchInjector &injector, int id, bool pressed, int x, int y, double width, double height,
               double pressure);

    QList<int> trackedIds() const { return m_contacts.keys(); }
    // Lifts every contact still down where it last was.
    void liftAll(platform::TouchInjector &injector);
    void clear() { m_contacts.clear(); }

private:
    QMap<int, platform::TouchPoint> m_contacts;
};

} // namespace halcyon::systemcursor
