/*
 * A mutex guards the count, so the change and its zero test are one step; an end at zero is
 * ignored.
 */
#include <whiteboard/actioncounter.h>

#include <QMutexLocker>

namespace halcyon::whiteboard {

bool ActionCounter::inProgress() const
{
    QMutexLocker lock(&m_mutex);
    return m_count > 0;
}

bool ActionCounter::change(bool started)
{
    QMutexLocker lock(&m_mutex);
    if (started)
        return ++m_count == 1;
    if (m_count > 0)
        return --m_count == 0;
    return false;
}

} // namespace halcyon::whiteboard
