/*
 * Turns a stream of touch events into a moves-per-second figure kept in process-wide variables, so
 * the figure follows one touch from its begin to its end.
 */
#include <whiteboard/touchratemeter.h>

#include <QDateTime>
#include <QTouchEvent>

namespace halcyon::whiteboard {

namespace {

// Touch-rate measurement, shared by every canvas of the process.
qint64 touchBeginTime = 0;
double touchUpdateCount = 0;
double touchRate = 0;

} // namespace

bool TouchRateMeter::measure(const QTouchEvent *event, double *rate)
{
    const QList<QEventPoint> &points = event->points();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (event->type() == QEvent::TouchBegin) {
        touchBeginTime = now;
    } else if (event->type() == QEvent::TouchEnd) {
        touchUpdateCount = 0;
        touchRate = 0;
    } else if (!points.isEmpty() && points.first().state() == QEventPoint::State::Updated) {
        const qint64 elapsed = now - touchBeginTime;
        // Taken before the current move is counted: the first move gives 0, and 30 earlier moves
        // at 500 ms give 30 * 1000 / 500 = 60.
        touchRate = elapsed > 0 ? touchUpdateCount * 1000 / elapsed : 0;
        touchUpdateCount += 1;
        *rate = touchRate;
        return true;
    }
    return false;
}

} // namespace halcyon::whiteboard
