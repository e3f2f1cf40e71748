#pragma once

// Counts the actions in progress on a canvas (a stroke being drawn, a shape being moved...), from
// any thread: the canvas reports a change when the first one starts and the last one ends.

#include <QMutex>

namespace halcyon::whiteboard {

class ActionCounter
{
public:
    bool inProgress() const;
    // One action more (true) or one fewer (false); true when this turned the count from or to zero.
    bool change(bool started);

private:
    int m_count = 0;
    mutable QMutex m_mutex;
};

} // namespace halcyon::whiteboard
