import QtQuick
import Orvik.Kit

// The ground of a card, box, row or chip: the kettle fill (the raised fill
// while `raised`) with a 1-point rim drawn inside its edge. It adds no padding
// and does not clip; Counter is the clipping card of the gauges.
Rectangle {
    property bool raised: false

    radius: Orvik.radiusPanel
    color: raised ? Orvik.kettleHi : Orvik.kettle
    border.width: 1
    border.color: Orvik.rim

    Behavior on color {
        ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
    }
}
