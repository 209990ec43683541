import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// The secondary action: dark fill with a 1-point rim inside its edge, light label.
Button {
    id: control

    font.pixelSize: Orvik.callout
    font.weight: Font.Normal
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    hoverEnabled: false

    contentItem: Text {
        text: control.text
        font: control.font
        color: Orvik.malai
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        implicitWidth: control.contentItem.implicitWidth + 28
        implicitHeight: control.contentItem.implicitHeight + 14
        radius: Orvik.radiusControl
        color: control.down ? Orvik.kettleHi : Orvik.kettle
        border.width: 1
        border.color: Orvik.rim
        Behavior on color {
            ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
        FocusRing { shown: control.visualFocus }
    }
}
