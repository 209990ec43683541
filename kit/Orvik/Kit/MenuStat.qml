import QtQuick
import Orvik.Kit

// A small label over a figure, for a spice's line in the popover.
Column {
    id: root

    property string label
    property string value
    property var unit: null  // null writes no unit
    property color labelColor: Orvik.malaiFaint

    spacing: 2

    Text {
        objectName: "label"
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption2
        color: root.labelColor
    }

    Reading {
        objectName: "reading"
        value: root.value
        unit: root.unit
    }
}
