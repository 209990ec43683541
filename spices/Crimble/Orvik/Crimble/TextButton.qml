import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// A plain, borderless button: its label alone.
AbstractButton {
    id: control

    property color color: Orvik.malaiFaint

    padding: 0
    hoverEnabled: false
    font.pixelSize: Orvik.caption

    background: Item {
        FocusRing {
            shown: control.visualFocus
            itemRadius: 3
            outset: 2
        }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.color
        opacity: control.down ? 0.6 : 1
    }
}
