import QtQuick 2.15
import Halcyon 1.0

Whiteboard {
    width: 800; height: 600
    currentShape: VellumTypes.Pen
    lineColor: "red"
    lineWidth: 6
}
