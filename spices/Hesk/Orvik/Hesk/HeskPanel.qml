pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvik.Platform
import Orvik.Hesk

// The battery watch's pane: the charge ring beside the state, time and power,
// three cards of the battery's health and two hours of charge. Until there is
// a reading, or without a battery, a message stands in its place.
Item {
    id: root

    required property HeskSpice spice

    readonly property bool hasReading: root.spice.charge !== undefined
    // Undefined fields read as an empty reading's while there is none.
    property charge blank
    readonly property charge reading: root.hasReading ? root.spice.charge : root.blank

    // Minutes to full while charging, else to empty.
    function timeText(c: charge): string {
        const minutes = c.minutesRemaining
        if (minutes === undefined)
            return qsTr("Calculating")
        if (minutes < 60)
            return qsTr("%1 m").arg(minutes)
        return qsTr("%1 h %2 m").arg(Math.floor(minutes / 60)).arg(minutes % 60)
    }

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    Column {
        id: stack
        width: root.width

        Empty {
            objectName: "noBattery"
            visible: !root.spice.hasBattery
            width: stack.width
            title: PlatformWords.noBattery
            detail: qsTr("Hesk has nothing to watch on a desktop. Leave it off.")
        }

        Empty {
            objectName: "firstReading"
            visible: root.spice.hasBattery && !root.hasReading
            width: stack.width
            title: qsTr("Reading the battery.")
            detail: qsTr("This takes a moment on first run.")
        }

        ColumnLayout {
            objectName: "reading"
            visible: root.spice.hasBattery && root.hasReading
            width: stack.width
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                spacing: 26

                ChargeRing {
                    objectName: "ring"
                    Layout.alignment: Qt.AlignTop
                    charge: root.reading
                    accent: root.spice.accent
                }

                Column {
                    Layout.alignment: Qt.AlignTop
                    spacing: 10

                    ReadingRow {
                        objectName: "state"
                        title: qsTr("State")
                        value: root.reading.isCharging ? qsTr("Charging")
                                                       : root.reading.isPluggedIn ? qsTr("Plugged in")
                                                                                  : qsTr("On battery")
                    }
                    ReadingRow {
                        objectName: "remaining"
                        title: qsTr("Remaining")
                        value: root.timeText(root.reading)
                    }
                    ReadingRow {
                        objectName: "power"
                        title: qsTr("Power")
                        value: Hesk.fixed(Math.abs(root.reading.voltage * root.reading.amperage), 2)
                        unit: qsTr("W")
                    }
                    // A temperature when the battery gives one, else the adapter's rating.
                    ReadingRow {
                        objectName: "temperature"
                        visible: root.reading.temperature > 0
                        title: qsTr("Temperature")
                        value: Hesk.fixed(root.reading.temperature, 1)
                        unit: qsTr("\u00b0C")
                    }
                    ReadingRow {
                        objectName: "adapter"
                        visible: root.reading.temperature <= 0 && root.reading.adapterWatts !== undefined
                        title: qsTr("Adapter")
                        value: String(root.reading.adapterWatts)
                        unit: qsTr("W")
                    }
                }

                Item { Layout.fillWidth: true }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                HealthCard {
                    objectName: "health"
                    // Equal shares of the width.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignVCenter
                    title: qsTr("Health")
                    value: Hesk.percent(root.reading.health)
                    unit: qsTr("%")
                    detail: qsTr("%1 of %2 mAh").arg(root.reading.maxCapacity).arg(root.reading.designCapacity)
                    accent: root.spice.accent
                }
                HealthCard {
                    objectName: "cycles"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignVCenter
                    title: qsTr("Cycles")
                    value: String(root.reading.cycleCount)
                    detail: PlatformWords.cycleRating
                    accent: root.spice.accent
                }
                HealthCard {
                    objectName: "condition"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignVCenter
                    title: qsTr("Condition")
                    value: root.reading.condition
                    detail: root.reading.isHealthy ? qsTr("Nothing to do") : qsTr("Worth a look")
                    accent: root.reading.isHealthy ? root.spice.accent : Hesk.rust
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 108

                ChargeTrace {
                    objectName: "trace"
                    visible: root.spice.history.length >= 3
                    anchors.fill: parent
                    history: visible ? root.spice.history : []
                    accent: root.spice.accent
                }
                // Keeps its own 120, standing out of the 108 evenly.
                Empty {
                    objectName: "noHistory"
                    visible: root.spice.history.length < 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: implicitHeight
                    title: qsTr("Two hours of history will appear here.")
                    detail: qsTr("Hesk samples every thirty seconds.")
                }
            }
        }
    }
}
