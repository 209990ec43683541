import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Zandor

// One device to pick: its symbol, its name over how it is attached, and
// "IN USE" while it is the default of its direction. Picking the default sets
// it again.
AbstractButton {
    id: row

    required property audioDevice device
    required property color accent
    readonly property bool hovering: row.hovered
    // The first that holds: an input, then by the transport word.
    readonly property string symbol: {
        if (row.device.isInput)
            return "mic"
        switch (row.device.transport) {
        case "Bluetooth": return "airpodspro"
        case "Built in": return "laptopcomputer"
        case "HDMI":
        case "DisplayPort": return "tv"
        case "AirPlay": return "airplayaudio"
        case "USB":
        case "Thunderbolt": return "hifispeaker"
        default: return "speaker.wave.2"
        }
    }

    signal pick()

    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9
    onClicked: row.pick()

    contentItem: RowLayout {
        spacing: 12

        // The glyph fits its height, centred in its 20-wide frame.
        Symbol {
            objectName: "symbol"
            Layout.preferredWidth: 20
            name: row.symbol
            size: 13
            color: row.device.isDefault ? row.accent : Orvik.malaiFaint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "name"
                Layout.fillWidth: true
                text: row.device.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 14  // 13.5, rounded up
                color: row.device.isDefault ? Orvik.malai : Orvik.malaiDim
            }
            Text {
                objectName: "transport"
                text: row.device.transport
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Orvik.malaiFaint
            }
        }

        Label {
            objectName: "badge"
            visible: row.device.isDefault
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            text: qsTr("IN USE")
            font.pixelSize: 9
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            color: Orvik.stall
            background: Rectangle {
                radius: height / 2
                color: row.accent
            }
        }
    }

    background: Card {
        radius: 8
        raised: row.hovering
        border.color: row.device.isDefault ? Qt.rgba(row.accent.r, row.accent.g, row.accent.b, 0.45) : Orvik.rim
    }
}
