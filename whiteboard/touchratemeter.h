#pragma once

class QTouchEvent;

namespace halcyon::whiteboard {

// Touch-rate measurement: how many moves per second a touch delivers since it began, shared by
// every canvas of the process.


class TouchRateMeter
{
public:
    // Takes in one touch event. True, with the rate in *rate, when it was a move that was counted;
    // a touch's end starts the count again.
    static bool measure(const QTouchEvent *event, double *rate);
};

} // namespace halcyon::whiteboard
