pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Ostrel

// The last five placements, newest first: whose window, which seat, when.
ColumnLayout {
    id: root

    // Of placement, newest first.
    required property KeyedList placements
    required property color accent

    spacing: 8

    Text {
        text: qsTr("RECENTLY PLACED")
        textFormat: Text.PlainText
        font.pixelSize: 10  // 9.5, rounded up
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Orvik.malaiFaint
    }

    Card {
        objectName: "nothingYet"
        visible: root.placements.count === 0
        Layout.fillWidth: true
        radius: Orvik.radiusControl
        implicitHeight: nothing.implicitHeight + 22

        Text {
            id: nothing
            anchors.fill: parent
            anchors.margins: 11
            text: qsTr("Nothing yet. Windows you move will be listed here.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: Orvik.malaiFaint
        }
    }

    ColumnLayout {
        visible: root.placements.count > 0
        Layout.fillWidth: true
        spacing: 5

        Repeater {
            model: root.placements
            delegate: Card {
                id: row
                required property placement placed
                objectName: "placement"
                Layout.fillWidth: true
                radius: Orvik.radiusControl
                implicitHeight: content.implicitHeight + 16

                RowLayout {
                    id: content
                    anchors.fill: parent
                    anchors.leftMargin: 11
                    anchors.rightMargin: 11
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 9

                    Text {
                        objectName: "app"
                        Layout.fillWidth: true
                        text: row.placed.app
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: Orvik.malai
                    }
                    Text {
                        objectName: "seat"
                        text: row.placed.seat.title
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: root.accent
                    }
                    Text {
                        objectName: "time"
                        text: Formats.timeOfDay(row.placed.at)
                        textFormat: Text.PlainText
                        font.family: Orvik.monospace
                        font.pixelSize: 10
                        color: Orvik.malaiFaint
                    }
                }
            }
        }
    }
}
