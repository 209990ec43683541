import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Lumbra

// The screenshot tool in the popover: the three ways to capture, and how many
// shots are kept.
RowLayout {
    id: root

    required property LumbraSpice spice

    spacing: 8

    component TextButton: AbstractButton {
        id: button
        font.pixelSize: Orvik.caption
        contentItem: Text {
            text: button.text
            font: button.font
            color: Orvik.malaiDim
            textFormat: Text.PlainText
        }
    }

    TextButton {
        objectName: "region"
        text: qsTr("Region")
        onClicked: root.spice.captureRegion()
    }
    TextButton {
        objectName: "window"
        text: qsTr("Window")
        onClicked: root.spice.captureWindow()
    }
    TextButton {
        objectName: "screen"
        text: qsTr("Screen")
        onClicked: root.spice.captureScreen()
    }
    Item { Layout.fillWidth: true }
    Text {
        objectName: "count"
        visible: root.spice.captureCount > 0
        text: String(root.spice.captureCount)
        font.family: Orvik.monospace
        font.pixelSize: 11
        color: Orvik.malaiFaint
    }
}
