import QtQuick
import Orvik.Kit
import Orvik.Pellow

// The gauge's pane: processor and memory dials, the memory figures, and the
// last minute of processor load.
Item {
    id: root

    required property PellowSpice spice

    implicitWidth: dials.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 20

        Row {
            id: dials
            spacing: 24

            Regulator {
                objectName: "processorDial"
                fraction: root.spice.vitals.cpu
                label: qsTr("Processor")
            }

            Regulator {
                objectName: "memoryDial"
                fraction: root.spice.vitals.memoryFraction
                label: qsTr("Memory")
            }

            Column {
                spacing: 10

                Readout {
                    objectName: "inUse"
                    title: qsTr("In use")
                    value: Figures.memorySize(root.spice.vitals.memoryUsed)
                }
                Readout {
                    objectName: "installed"
                    title: qsTr("Installed")
                    value: Figures.memorySize(root.spice.vitals.memoryTotal)
                }
                Readout {
                    objectName: "pressure"
                    title: qsTr("Pressure")
                    value: Figures.percent(root.spice.vitals.memoryPressure)
                    unit: qsTr("%")
                }
            }
        }

        Item {
            width: column.width
            height: 92

            RateTrace {
                objectName: "trace"
                anchors.fill: parent
                visible: root.spice.history.length >= 2
                history: visible ? root.spice.history : []
            }

            // The first second of steeping holds a single reading: nothing to trace yet.
            Rectangle {
                objectName: "placeholder"
                anchors.fill: parent
                visible: root.spice.history.length < 2
                radius: Orvik.radiusPanel
                color: Orvik.kettle

                Text {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("One minute of history will appear here.")
                    font.pixelSize: Orvik.callout
                    color: Orvik.malaiDim
                }
            }
        }
    }
}
