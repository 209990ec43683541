import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// A shot row's action: a small title that lightens, on a fill of its own,
// under the pointer; the change is not animated.
AbstractButton {
    id: control

    readonly property bool hovering: control.hovered

    hoverEnabled: true
    leftPadding: 9
    rightPadding: 9
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: 12  // 11.5, rounded up

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.hovering ? Orvik.malai : Orvik.malaiDim
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 5
        color: control.hovering ? Orvik.kettleHi : "transparent"
        border.width: 1
        border.color: Orvik.rim

        FocusRing {
            shown: control.visualFocus
            itemRadius: 5
        }
    }
}
