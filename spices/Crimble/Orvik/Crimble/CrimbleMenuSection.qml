import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Crimble

// The shelf in the popover: how many files are parked, and Clear.
RowLayout {
    id: root

    required property CrimbleSpice spice

    spacing: 8

    Text {
        objectName: "empty"
        visible: root.spice.count === 0
        text: qsTr("Shelf is empty.")
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }
    Text {
        objectName: "count"
        visible: root.spice.count > 0
        text: qsTr("%1 on the shelf").arg(root.spice.count)
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption
        color: Orvik.malaiDim
    }
    Item {
        visible: root.spice.count > 0
        Layout.fillWidth: true
    }
    TextButton {
        objectName: "clear"
        visible: root.spice.count > 0
        text: qsTr("Clear")
        color: Orvik.malaiFaint
        onClicked: root.spice.clear()
    }
    // Keeps a lone text at the leading edge, and Clear midway along a full row.
    Item { Layout.fillWidth: true }
}
