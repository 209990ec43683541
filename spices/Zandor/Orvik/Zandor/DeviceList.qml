pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Zandor

// A titled list of devices to pick from, or a word when there are none.
ColumnLayout {
    id: list

    required property string title
    // A list of audioDevice.
    required property var devices
    required property color accent

    signal pick(device: audioDevice)

    spacing: 8

    DeviceRows {
        id: rows
        devices: list.devices
    }

    Text {
        objectName: "title"
        text: list.title.toUpperCase()
        font.pixelSize: 10  // 9.5, rounded up
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Orvik.malaiFaint
    }

    Text {
        objectName: "nothing"
        visible: rows.count === 0
        text: qsTr("Nothing available.")
        font.pixelSize: Orvik.callout
        color: Orvik.malaiDim
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: rows.count > 0
        spacing: 5

        Repeater {
            model: rows
            delegate: DeviceRow {
                id: entry
                Layout.fillWidth: true
                accent: list.accent
                onPick: list.pick(entry.device)
            }
        }
    }
}
