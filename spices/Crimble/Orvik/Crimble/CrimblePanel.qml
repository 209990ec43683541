pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Crimble

// The shelf's dashboard pane: the switch that keeps the strip on screen, the
// parked files as a grid with their total size, and a word on references.
ColumnLayout {
    id: root

    required property CrimbleSpice spice

    spacing: 18

    // Sizes are read when the pane is drawn, and after every change of the shelf.
    Component.onCompleted: root.spice.measure()

    StagedList {
        id: files
        spice: root.spice
    }

    RowLayout {
        spacing: 10

        Text {
            objectName: "switchLabel"
            text: qsTr("Keep the shelf on screen")
            textFormat: Text.PlainText
            font.pixelSize: Orvik.callout
            color: Orvik.malai
        }
        Switch {
            id: toggle
            objectName: "showShelf"
            padding: 0
            checked: root.spice.showShelf
            // The switch shows the model: after writing it, it binds back.
            onToggled: {
                root.spice.showShelf = toggle.checked
                toggle.checked = Qt.binding(() => root.spice.showShelf)
            }
            palette.dark: root.spice.accent
            palette.midlight: Orvik.rim
            palette.window: Orvik.malai
            palette.light: Orvik.malaiDim
            palette.mid: Orvik.rim
            // The kit's focus ring in place of the basic style's own.
            palette.highlight: Orvik.rim

            FocusRing {
                shown: toggle.visualFocus
                itemRadius: 8
                outset: 2
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 9

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: qsTr("ON THE SHELF")
                textFormat: Text.PlainText
                font.pixelSize: 10  // 9.5, rounded up as every view rounds half sizes
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Orvik.malaiFaint
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "total"
                visible: root.spice.count > 0
                text: ShelfFigures.fileSize(root.spice.totalBytes)
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 11
                color: Orvik.malaiFaint
            }
            TextButton {
                objectName: "clear"
                visible: root.spice.count > 0
                text: qsTr("Clear")
                font.pixelSize: 11
                color: Orvik.malaiDim
                onClicked: root.spice.clear()
            }
        }

        Card {
            objectName: "empty"
            visible: root.spice.count === 0
            Layout.fillWidth: true
            implicitHeight: Math.max(200, emptyText.implicitHeight + 30)
            radius: 12

            Column {
                id: emptyText
                anchors.centerIn: parent
                width: Math.min(380, parent.width - 30)
                spacing: 6

                Text {
                    objectName: "emptyTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("The shelf is empty.")
                    textFormat: Text.PlainText
                    font.pixelSize: Orvik.callout
                    color: Orvik.malaiDim
                }
                Text {
                    objectName: "emptyDetail"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: PlatformWords.shelfHowTo
                    textFormat: Text.PlainText
                    font.pixelSize: Orvik.caption
                    color: Orvik.malaiFaint
                }
            }
        }

        // As many columns of at least 92 as fit, at least one, sharing the width.
        Grid {
            id: grid
            objectName: "grid"
            visible: root.spice.count > 0
            Layout.fillWidth: true
            // The width is the pane's; the columns follow from it, not it from them.
            Layout.preferredWidth: 0
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
            columns: Math.max(1, Math.floor((width + columnSpacing) / (92 + columnSpacing)))
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: files
                delegate: ShelfCell {
                    width: grid.cellWidth
                    spice: root.spice
                }
            }
        }
    }

    Text {
        objectName: "note"
        Layout.fillWidth: true
        text: qsTr("Nothing is copied or moved. The shelf holds a reference, so quitting Orvik leaves every file exactly where it was.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }
}
