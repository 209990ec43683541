pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Ostrel

// The connected displays, the main one marked.
ColumnLayout {
    id: root

    // Of screenInfo, in the desktop's order.
    required property KeyedList screens
    required property color accent

    spacing: 8

    Text {
        text: qsTr("DISPLAYS")
        textFormat: Text.PlainText
        font.pixelSize: 10  // 9.5, rounded up
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        color: Orvik.malaiFaint
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 5

        Repeater {
            model: root.screens
            delegate: Card {
                id: row
                required property screenInfo screen
                objectName: "display"
                Layout.fillWidth: true
                radius: Orvik.radiusControl
                implicitHeight: content.implicitHeight + 16

                // Its size, its scale above 1 and its cut-out.
                readonly property string details: qsTr("%1 \u00d7 %2").arg(String(row.screen.width))
                                                                         .arg(String(row.screen.height))
                    + (row.screen.scale > 1 ? qsTr(" @%1x").arg(String(Math.trunc(row.screen.scale))) : "")
                    + (row.screen.hasNotch ? qsTr(" \u00b7 notch") : "")

                RowLayout {
                    id: content
                    anchors.fill: parent
                    anchors.leftMargin: 11
                    anchors.rightMargin: 11
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 9

                    Item {
                        implicitWidth: 18
                        implicitHeight: 12
                        Symbol {
                            objectName: "symbol"
                            anchors.centerIn: parent
                            name: row.screen.hasNotch ? "laptopcomputer" : "display"
                            size: 12
                            color: row.screen.isMain ? root.accent : Orvik.malaiFaint
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: row.screen.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 12
                            color: Orvik.malai
                        }
                        Text {
                            objectName: "details"
                            text: row.details
                            textFormat: Text.PlainText
                            font.family: Orvik.monospace
                            font.pixelSize: 10
                            color: Orvik.malaiFaint
                        }
                    }

                    Text {
                        objectName: "main"
                        visible: row.screen.isMain
                        text: qsTr("MAIN")
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.5
                        color: root.accent
                    }
                }
            }
        }
    }
}
