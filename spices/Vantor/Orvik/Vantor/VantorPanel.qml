pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Vantor

// The hider's dashboard pane: the bar picture, the state with its button, the
// day's figures, the two settings and a word on arranging icons.
ColumnLayout {
    id: root

    required property VantorSpice spice

    // Past this many looks a day, the count turns to rust.
    readonly property color rust: Qt.rgba(210 / 255, 84 / 255, 42 / 255, 1)

    spacing: 18

    // Whole seconds; a delay that never re-hides (none, negative, not a number,
    // longer than a timer can wait) reads as such rather than as a figure.
    function delayText(seconds: real, rehides: bool): string {
        if (!rehides)
            return qsTr("Never")
        return Math.trunc(seconds) + "s"
    }

    BarDiagram {
        Layout.fillWidth: true
        collapsed: root.spice.isCollapsed
        accent: root.spice.accent
    }

    Card {
        Layout.fillWidth: true
        implicitWidth: status.implicitWidth + 30
        implicitHeight: status.implicitHeight + 30

        RowLayout {
            id: status
            anchors.fill: parent
            anchors.margins: 15
            spacing: 12

            SteepDot {
                objectName: "stateDot"
                colour: root.spice.accent
                on: !root.spice.isCollapsed
                size: 9
            }
            Text {
                objectName: "stateText"
                text: root.spice.isCollapsed ? qsTr("Hidden items are off the bar.") : qsTr("Hidden items are showing.")
                font.pixelSize: Orvik.callout
                color: Orvik.malai
            }
            Item { Layout.fillWidth: true }
            BrassButton {
                objectName: "toggleButton"
                text: root.spice.isCollapsed ? qsTr("Show") : qsTr("Hide")
                onClicked: root.spice.toggleCollapsed()
            }
        }
    }

    // One height for the three, the tallest's, when a detail wraps.
    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Stat {
            objectName: "openedTile"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: qsTr("Opened today")
            value: String(root.spice.revealsToday)
            detail: root.spice.revealsToday > 7 ? qsTr("Often \u2014 maybe move one out") : qsTr("How often you went looking")
            accent: root.spice.revealsToday >= 8 ? root.rust : root.spice.accent
        }
        Stat {
            objectName: "lastTile"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: qsTr("Last opened")
            value: root.spice.lastRevealed ? Formats.timeOfDay(root.spice.lastRevealed) : "\u2014"
            detail: root.spice.lastRevealed ? qsTr("Most recent look") : qsTr("Not yet today")
            accent: root.spice.accent
        }
        Stat {
            objectName: "hidesTile"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: qsTr("Hides after")
            value: root.delayText(root.spice.autoCollapseAfter, root.spice.rehides)
            detail: qsTr("Then it tidies itself away")
            accent: root.spice.accent
        }
    }

    Card {
        Layout.fillWidth: true
        implicitWidth: settings.implicitWidth + 30
        implicitHeight: settings.implicitHeight + 30

        ColumnLayout {
            id: settings
            anchors.fill: parent
            anchors.margins: 15
            spacing: 11

            CheckBox {
                id: hoverToggle
                objectName: "hoverToggle"
                // The box on the stack's leading edge, with the picker's label.
                padding: 0
                text: PlatformWords.revealOnHover
                font.pixelSize: Orvik.callout
                palette.windowText: Orvik.malai
                checked: root.spice.revealOnHover
                onToggled: root.spice.revealOnHover = checked

                // The box in the kit's glyphs and the spice's colour, with the
                // kit's focus ring in place of the basic style's blue frame.
                indicator: Symbol {
                    x: hoverToggle.leftPadding
                    y: hoverToggle.topPadding + (hoverToggle.availableHeight - height) / 2
                    size: 20
                    name: hoverToggle.checked ? "checkmark.square.fill" : "square"
                    color: hoverToggle.checked ? root.spice.accent : Orvik.malaiDim
                    FocusRing {
                        shown: hoverToggle.visualFocus
                        itemRadius: 4
                        outset: 1
                    }
                }
            }
            Text {
                objectName: "hoverUnseen"
                visible: !root.spice.hoverSeen
                Layout.fillWidth: true
                // Under the toggle's label, past its box.
                Layout.leftMargin: hoverToggle.indicator.width + hoverToggle.spacing
                Layout.topMargin: -6
                text: PlatformWords.revealOnHoverUnseen
                font.pixelSize: Orvik.caption
                color: Orvik.malaiDim
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Text {
                    objectName: "delayLabel"
                    text: qsTr("Hide again after")
                    font.pixelSize: Orvik.callout
                    color: Orvik.malai
                }
                Picker {
                    objectName: "delayPicker"
                    Layout.preferredWidth: 130
                    accent: root.spice.accent
                    textRole: "label"
                    valueRole: "seconds"
                    model: [
                        { label: qsTr("Never"), seconds: 0 },
                        { label: qsTr("4 seconds"), seconds: 4 },
                        { label: qsTr("8 seconds"), seconds: 8 },
                        { label: qsTr("15 seconds"), seconds: 15 }
                    ]
                    currentIndex: model.findIndex(choice => choice.seconds === root.spice.autoCollapseAfter)
                    onActivated: root.spice.autoCollapseAfter = currentValue
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    Card {
        Layout.fillWidth: true
        implicitWidth: help.implicitWidth + 30
        implicitHeight: help.implicitHeight + 30

        ColumnLayout {
            id: help
            anchors.fill: parent
            anchors.margins: 15
            spacing: 6

            Text {
                text: qsTr("Arranging your icons")
                font.pixelSize: Orvik.callout
                color: Orvik.malai
            }
            Text {
                objectName: "helpText"
                Layout.fillWidth: true
                text: PlatformWords.hiderHelp
                font.pixelSize: Orvik.caption
                color: Orvik.malaiDim
                wrapMode: Text.WordWrap
            }
        }
    }
}
