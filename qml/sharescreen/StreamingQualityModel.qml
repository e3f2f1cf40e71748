import QtQuick
import ".."

// The two streaming-quality choices of the join question; the row is the screen size setting.
StreamingQualityRows {}
