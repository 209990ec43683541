import QtQuick
import Orvik.Kit

// A small label over a figure, for the popover.
Column {
    id: root

    property string label
    property string value
    property string unit

    spacing: 2

    Text {
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption2
        color: Orvik.malaiDim
    }

    Reading {
        value: root.value
        unit: root.unit
    }
}
