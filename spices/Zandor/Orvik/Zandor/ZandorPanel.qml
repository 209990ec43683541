pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Zandor

// The sound switcher's pane: why no device can be shown, when none can; the
// default output's volume and mute while it has a volume, the outputs and the inputs to pick from, and where per-app
// volume is set.
ColumnLayout {
    id: root

    required property ZandorSpice spice
    readonly property bool hasVolume: root.spice.volume !== undefined
    readonly property color mutedRed: Qt.rgba(210 / 255, 84 / 255, 42 / 255, 1)

    spacing: 20

    Text {
        objectName: "unavailable"
        visible: root.spice.unavailable.length > 0
        Layout.fillWidth: true
        text: root.spice.unavailable
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Orvik.caption
        color: root.mutedRed
    }

    Card {
        objectName: "volumeCard"
        visible: root.hasVolume
        Layout.fillWidth: true
        implicitHeight: volume.implicitHeight + 32

        ColumnLayout {
            id: volume
            anchors.fill: parent
            anchors.margins: 16
            spacing: 9

            RowLayout {
                Text {
                    text: qsTr("VOLUME")
                    font.pixelSize: 10  // 9.5, rounded up
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: Orvik.malaiFaint
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "percent"
                    // Figured in C++ in float, as the device reports it.
                    text: root.hasVolume ? VolumeFigures.percent(root.spice.volume) : ""
                    font.family: Orvik.monospace
                    font.pixelSize: 12
                    color: Orvik.malaiDim
                }
            }

            RowLayout {
                spacing: 12

                AbstractButton {
                    objectName: "muteButton"
                    hoverEnabled: false
                    Accessible.name: root.spice.muted ? qsTr("Unmute") : qsTr("Mute")
                    onClicked: root.spice.toggleMute()
                    // The glyph fits its height, centred in its 22-wide frame.
                    contentItem: Symbol {
                        objectName: "muteSymbol"
                        implicitWidth: 22
                        name: root.spice.muted ? "speaker.slash.fill" : "speaker.wave.2.fill"
                        size: 14
                        color: root.spice.muted ? root.mutedRed : root.spice.accent
                    }
                }

                Slider {
                    id: slider
                    objectName: "volumeSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    padding: 0
                    value: root.hasVolume && isFinite(root.spice.volume) ? root.spice.volume : 0
                    // Only the user's moves set the volume: a refresh changes the value too.
                    onMoved: root.spice.setVolume(slider.value)

                    background: Rectangle {
                        x: slider.leftPadding
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        implicitWidth: 200
                        implicitHeight: 4
                        width: slider.availableWidth
                        height: implicitHeight
                        radius: 2
                        color: Orvik.rim

                        Rectangle {
                            width: slider.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: root.spice.accent
                        }
                    }

                    handle: Rectangle {
                        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        implicitWidth: 14
                        implicitHeight: 14
                        radius: 7
                        color: slider.pressed ? Orvik.malaiDim : Orvik.malai
                        border.width: 1
                        border.color: Orvik.rim
                    }
                }
            }
        }
    }

    DeviceList {
        objectName: "outputs"
        Layout.fillWidth: true
        title: qsTr("Output")
        devices: root.spice.outputs
        accent: root.spice.accent
        onPick: device => root.spice.use(device)
    }

    DeviceList {
        objectName: "inputs"
        Layout.fillWidth: true
        title: qsTr("Input")
        devices: root.spice.inputs
        accent: root.spice.accent
        onPick: device => root.spice.use(device)
    }

    Text {
        objectName: "footer"
        Layout.fillWidth: true
        text: PlatformWords.perAppVolume
        wrapMode: Text.WordWrap
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }
}
