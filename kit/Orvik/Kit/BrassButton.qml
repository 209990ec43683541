import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// The primary action: brass fill, dark label; only the fill changes on press.
Button {
    id: control

    font.pixelSize: Orvik.callout
    font.weight: Font.Medium
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    hoverEnabled: false

    contentItem: Text {
        text: control.text
        font: control.font
        color: Orvik.stall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        implicitWidth: control.contentItem.implicitWidth + 28
        implicitHeight: control.contentItem.implicitHeight + 14
        radius: Orvik.radiusControl
        color: control.down ? Orvik.brassDim : Orvik.brass
        Behavior on color {
            ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
        FocusRing { shown: control.visualFocus }
    }
}
