pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Ostrel

// The window placer's pane: the window in front (or, while the desktop does
// not allow window control, the notice), the ten seats, and the displays
// beside the recent placements.
Item {
    id: root

    required property OstrelSpice spice

    // The grid's columns: as many as fit at least columnMinimum wide and
    // columnSpacing apart, sharing the spare width.
    readonly property real columnMinimum: 116
    readonly property real columnSpacing: 9
    readonly property int columnCount: Math.max(1, Math.floor((root.width + root.columnSpacing)
                                                              / (root.columnMinimum + root.columnSpacing)))
    readonly property real columnWidth: (root.width - root.columnSpacing * (root.columnCount - 1)) / root.columnCount

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    Column {
        id: stack
        width: root.width
        spacing: 18

        PermissionNotice {
            objectName: "notice"
            visible: !root.spice.hasAccessibility
            width: stack.width
            spice: root.spice
        }

        FrontWindow {
            objectName: "frontWindow"
            visible: root.spice.hasAccessibility
            width: stack.width
            spice: root.spice
        }

        Column {
            width: stack.width
            spacing: 9

            Text {
                objectName: "seatsHeading"
                text: qsTr("PUT IT HERE")
                textFormat: Text.PlainText
                font.pixelSize: 10  // 9.5, rounded up as every view rounds half sizes
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Orvik.malaiFaint
            }

            Grid {
                id: grid
                objectName: "seatGrid"
                columns: root.columnCount
                columnSpacing: root.columnSpacing
                rowSpacing: 9
                enabled: root.spice.hasAccessibility
                opacity: grid.enabled ? 1 : 0.4

                Repeater {
                    model: Seats.allCases
                    delegate: SeatButton {
                        required property seat modelData
                        objectName: "seat-" + modelData.rawValue
                        width: root.columnWidth
                        seat: modelData
                        spice: root.spice
                    }
                }
            }
        }

        RowLayout {
            width: stack.width
            spacing: 12

            // Equal shares of the width.
            Displays {
                objectName: "displays"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                screens: root.spice.screens
                accent: root.spice.accent
            }

            Recent {
                objectName: "recent"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                placements: root.spice.placements
                accent: root.spice.accent
            }
        }
    }
}
