import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// An on/off switch in the desktop's pill shape, tinted with a spice's colour.
Switch {
    id: control

    property color tint: Orvik.brass

    implicitWidth: control.indicator.implicitWidth + control.leftPadding + control.rightPadding
    implicitHeight: control.indicator.implicitHeight + control.topPadding + control.bottomPadding
    padding: 0
    spacing: 0
    text: ""

    indicator: Rectangle {
        implicitWidth: 38
        implicitHeight: 22
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.tint : Qt.rgba(Orvik.malaiFaint.r, Orvik.malaiFaint.g, Orvik.malaiFaint.b, 0.35)
        border.width: 1
        border.color: control.checked ? Qt.darker(control.tint, 1.25) : Orvik.rim
        Behavior on color {
            ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
        FocusRing {
            shown: control.visualFocus
            itemRadius: parent.radius
        }

        Rectangle {
            x: control.checked ? parent.width - width - 1 : 1
            y: 1
            width: parent.height - 2
            height: width
            radius: width / 2
            color: control.down ? Orvik.malaiDim : Orvik.malai
            Behavior on x {
                NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
            }
        }
    }

    contentItem: Item {}
}
