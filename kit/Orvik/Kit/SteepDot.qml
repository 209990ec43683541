import QtQuick
import Orvik.Kit

// The round light that tells whether something is on. Lit, a halo ring grows
// around it; the ring takes no room, the dot always measures size × size.
Item {
    id: root

    property color colour: Orvik.brass
    property bool on: false
    property real size: 8

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: dot
        objectName: "dot"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: root.on ? root.colour : Qt.rgba(Orvik.malaiFaint.r, Orvik.malaiFaint.g, Orvik.malaiFaint.b, 0.22)
        Behavior on color {
            ColorAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }

    Rectangle {
        objectName: "halo"
        anchors.fill: dot
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(root.colour.r, root.colour.g, root.colour.b, root.on ? 0.5 : 0)
        scale: root.on ? 1.6 : 1
        opacity: root.on ? 0.4 : 0
        Behavior on border.color {
            ColorAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
        Behavior on scale {
            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
        Behavior on opacity {
            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }
}
