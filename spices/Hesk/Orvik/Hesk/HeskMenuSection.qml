import QtQuick
import Orvik.Kit
import Orvik.Hesk

// The battery's line in the popover: charge, health and cycles of the last
// reading, kept after a sample that found no battery.
Item {
    id: root

    required property HeskSpice spice

    readonly property bool hasReading: root.spice.charge !== undefined
    property charge blank
    readonly property charge reading: root.hasReading ? root.spice.charge : root.blank

    implicitWidth: root.hasReading ? stats.implicitWidth : none.implicitWidth
    implicitHeight: root.hasReading ? stats.implicitHeight : none.implicitHeight

    Text {
        id: none
        objectName: "noBattery"
        visible: !root.hasReading
        text: qsTr("No battery.")
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }

    Row {
        id: stats
        visible: root.hasReading
        spacing: 16

        MenuStat {
            objectName: "charge"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Charge")
            value: Hesk.percent(root.reading.percent)
            unit: qsTr("%")
        }
        MenuStat {
            objectName: "health"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Health")
            value: Hesk.percent(root.reading.health)
            unit: qsTr("%")
        }
        MenuStat {
            objectName: "cycles"
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Cycles")
            value: String(root.reading.cycleCount)
        }
    }
}
