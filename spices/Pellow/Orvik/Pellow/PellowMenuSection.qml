import QtQuick
import Orvik.Kit
import Orvik.Pellow

// The gauge's line in the popover: processor and memory in use.
Row {
    id: root

    required property PellowSpice spice

    spacing: 14

    MenuStat {
        objectName: "cpuStat"
        anchors.verticalCenter: parent.verticalCenter
        labelColor: Orvik.malaiDim
        label: qsTr("CPU")
        value: Figures.percent(root.spice.vitals.cpu)
        unit: qsTr("%")
    }

    MenuStat {
        objectName: "memoryStat"
        anchors.verticalCenter: parent.verticalCenter
        labelColor: Orvik.malaiDim
        label: qsTr("Memory")
        value: Figures.percent(root.spice.vitals.memoryFraction)
        unit: qsTr("%")
    }
}
