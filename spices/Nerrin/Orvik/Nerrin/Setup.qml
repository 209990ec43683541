pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Nerrin

// The next session: how long it runs, and Start, which waits for a list.
Card {
    id: root

    required property NerrinSpice spice

    implicitWidth: row.implicitWidth + 36
    implicitHeight: row.implicitHeight + 36

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 18
        spacing: 18

        ColumnLayout {
            spacing: 8

            Text {
                text: qsTr("How long?")
                font.pixelSize: Orvik.callout
                color: Orvik.malaiDim
            }
            Row {
                spacing: 7

                Repeater {
                    model: [15, 25, 45, 60, 90]

                    delegate: AbstractButton {
                        id: chip

                        required property int modelData
                        readonly property bool selected: chip.modelData === root.spice.plannedMinutes

                        objectName: "chip" + chip.modelData
                        leftPadding: 11
                        rightPadding: 11
                        topPadding: 6
                        bottomPadding: 6
                        hoverEnabled: false
                        onClicked: root.spice.plannedMinutes = chip.modelData

                        contentItem: Text {
                            text: qsTr("%1m").arg(chip.modelData)
                            font.family: Orvik.monospace
                            font.pixelSize: 13  // 12.5, rounded up
                            color: chip.selected ? Orvik.stall : Orvik.malaiDim
                        }
                        background: Rectangle {
                            radius: 7
                            color: chip.selected ? root.spice.accent : Orvik.kettle
                            border.width: chip.selected ? 0 : 1
                            border.color: Orvik.rim
                        }
                    }
                }
            }
        }

        Item { Layout.fillWidth: true }

        BrassButton {
            objectName: "start"
            text: qsTr("Start")
            enabled: root.spice.blocked.count > 0
            onClicked: root.spice.start()
        }
    }
}
