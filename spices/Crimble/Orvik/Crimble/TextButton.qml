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

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.color
        opacity: control.down ? 0.6 : 1
    }
}
