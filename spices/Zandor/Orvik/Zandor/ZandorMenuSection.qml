pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Zandor

// The sound switcher in the popover: the output in use, and up to three
// others to switch to.
ColumnLayout {
    id: root

    required property ZandorSpice spice

    spacing: 5

    DeviceRows {
        id: others
        // The first three that are not the default.
        devices: {
            const others = []
            for (const device of root.spice.outputs) {
                if (!device.isDefault && others.length < 3)
                    others.push(device)
            }
            return others
        }
    }

    Text {
        objectName: "current"
        Layout.fillWidth: true
        visible: root.spice.currentOutput !== undefined
        text: root.spice.currentOutput?.name ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.pixelSize: Orvik.caption
        color: Orvik.malai
    }

    Repeater {
        model: others
        delegate: AbstractButton {
            id: other
            required property audioDevice device
            Layout.fillWidth: true
            hoverEnabled: false
            onClicked: root.spice.use(other.device)

            contentItem: RowLayout {
                spacing: 7
                Symbol {
                    name: "arrow.right"
                    size: 9
                    color: Orvik.malaiDim
                }
                Text {
                    objectName: "other"
                    Layout.fillWidth: true
                    text: other.device.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: Orvik.caption
                    color: Orvik.malaiDim
                }
            }
        }
    }
}
