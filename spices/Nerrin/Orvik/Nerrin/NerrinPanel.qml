pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Platform
// The kit has a drop-down of the same name as this module's Picker.
import Orvik.Kit as Kit
import Orvik.Nerrin

// The focus spice's pane: the running session or the next one's setup, the
// keep-out list as chips with "Add an app" and its picker, and what Nerrin
// does and does not do.
Item {
    id: root

    required property NerrinSpice spice
    // Whether the picker shows.
    property bool picking: false

    readonly property bool running: root.spice.session !== undefined
    property session idle
    readonly property session current: root.running ? root.spice.session : root.idle

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    ColumnLayout {
        id: stack
        width: root.width
        spacing: 18

        // Each made only while it shows (a Loader cannot make this file's
        // bound components in Qt 6.4): Running from the start of a session to
        // its end, Setup otherwise.
        Repeater {
            model: root.running ? 1 : 0
            delegate: Running {
                objectName: "running"
                Layout.fillWidth: true
                session: root.current
                accent: root.spice.accent
                onStop: root.spice.endSession(false)
            }
        }
        Repeater {
            model: root.running ? 0 : 1
            delegate: Setup {
                objectName: "setup"
                Layout.fillWidth: true
                spice: root.spice
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 9

            RowLayout {
                Layout.fillWidth: true

                Text {
                    text: qsTr("KEPT OUT OF THE WAY")
                    font.pixelSize: 10  // 9.5, rounded up
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: Kit.Orvik.malaiFaint
                }
                Item { Layout.fillWidth: true }
                Kit.QuietButton {
                    id: add
                    objectName: "addApp"
                    text: qsTr("Add an app")
                    onClicked: root.picking = !root.picking

                    Popup {
                        id: popover
                        objectName: "popover"
                        // Below the button, centred on it, kept inside the window.
                        x: (add.width - popover.width) / 2
                        y: add.height + 6
                        margins: 8
                        padding: 1
                        // Escape reaches it.
                        focus: true
                        visible: root.picking
                        // A press on the button is the button's own: it closes the picker by toggling.
                        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                        onClosed: root.picking = false
                        background: Rectangle {
                            radius: Kit.Orvik.radiusControl
                            color: Kit.Orvik.kettle
                            border.width: 1
                            border.color: Kit.Orvik.rim
                        }
                        // Made afresh at each opening, so it offers what runs now.
                        contentItem: Column {
                            Repeater {
                                model: popover.visible ? 1 : 0
                                delegate: Picker {
                                    objectName: "picker"
                                    spice: root.spice
                                    onDone: root.picking = false
                                }
                            }
                        }
                    }
                }
            }

            Kit.Card {
                objectName: "emptyList"
                visible: root.spice.blocked.length === 0
                Layout.fillWidth: true
                implicitHeight: emptyText.implicitHeight + 32

                Text {
                    id: emptyText
                    anchors.fill: parent
                    anchors.margins: 16
                    text: qsTr("Nothing on the list yet. Add the apps you want kept away while you work.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Kit.Orvik.callout
                    color: Kit.Orvik.malaiDim
                }
            }

            Grid {
                id: chips
                objectName: "chips"
                // As many columns of at least 180 as fit, 8 apart, sharing the width.
                readonly property real chipWidth: (chips.width - (chips.columns - 1) * chips.columnSpacing) / chips.columns
                visible: root.spice.blocked.length > 0
                Layout.fillWidth: true
                Layout.preferredWidth: 0  // the width is the pane's, never the chips'
                columns: Math.max(1, Math.floor((chips.width + chips.columnSpacing) / (180 + chips.columnSpacing)))
                columnSpacing: 8
                rowSpacing: 8

                Repeater {
                    model: root.spice.blocked

                    delegate: Kit.Card {
                        id: chip

                        required property blocked modelData

                        objectName: "chip-" + chip.modelData.bundleID
                        width: chips.chipWidth
                        implicitHeight: chipRow.implicitHeight + 16
                        radius: 8

                        RowLayout {
                            id: chipRow
                            anchors.fill: parent
                            anchors.leftMargin: 11
                            anchors.rightMargin: 11
                            anchors.topMargin: 8
                            anchors.bottomMargin: 8
                            spacing: 9

                            AppIcon { bundleID: chip.modelData.bundleID }
                            Text {
                                objectName: "name"
                                Layout.fillWidth: true
                                text: chip.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Kit.Orvik.body
                                color: Kit.Orvik.malai
                            }
                            AbstractButton {
                                objectName: "remove"
                                hoverEnabled: false
                                onClicked: root.spice.unblock(chip.modelData)
                                contentItem: Kit.Symbol {
                                    name: "xmark"
                                    size: 10
                                    color: Kit.Orvik.malaiFaint
                                }
                                background: Item {}
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "footer"
            Layout.fillWidth: true
            text: qsTr("Nerrin hides apps rather than quitting them, so nothing you were working on is lost.") + " "
                  + PlatformWords.websiteBlocking
            wrapMode: Text.WordWrap
            font.pixelSize: Kit.Orvik.caption
            color: Kit.Orvik.malaiFaint
        }
    }
}
