pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Nerrin

// The running session: a ring of the time gone around the time left, when it
// ends and how often you reached for something, and Stop.
Card {
    id: root

    required property session session
    property color accent: Orvik.brass
    // The time left as "m:ss".
    readonly property string clock: countdown.clock
    // The clock, the ring and the end time move once a second, and only while
    // the view is on screen.
    readonly property bool shown: root.visible && root.Window.window !== null && root.Window.window.visible

    signal stop()

    implicitWidth: row.implicitWidth + 36
    implicitHeight: row.implicitHeight + 36
    border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.35)

    Countdown {
        id: countdown
        session: root.session
    }
    ClockTimer {
        interval: 1000
        repeat: true
        running: root.shown
        onRunningChanged: if (running) countdown.refresh()
        onTriggered: countdown.refresh()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 18
        spacing: 20

        Item {
            objectName: "ring"
            implicitWidth: 104
            implicitHeight: 104

            ArcGauge {
                id: arc
                objectName: "arc"
                // The stroke is centred on the circle that fills the square.
                anchors.fill: parent
                anchors.margins: -arc.lineWidth / 2
                start: 0
                span: 360
                lineWidth: 9
                trackColor: Orvik.rim
                valueColor: root.accent
                fraction: countdown.progress
                Behavior on fraction {
                    id: motion
                    // A second of a session longer than a few minutes moves the arc
                    // less than a pixel: drawn at once it looks the same and
                    // costs one frame, not a second of them.
                    enabled: Math.abs(motion.targetValue - arc.fraction) * Math.PI * 104 >= 1
                    NumberAnimation { duration: 1000; easing.type: Easing.Linear }
                }
            }
            Text {
                objectName: "clock"
                anchors.centerIn: parent
                text: root.clock
                font.family: Orvik.monospace
                font.pixelSize: 21
                color: Orvik.malai
            }
        }

        ColumnLayout {
            spacing: 5

            Text {
                text: qsTr("Session running")
                font.pixelSize: Orvik.callout
                color: Orvik.malai
            }
            Text {
                objectName: "endsAt"
                text: qsTr("Ends at %1").arg(Formats.timeOfDay(root.session.endsAt))
                font.pixelSize: Orvik.caption
                color: Orvik.malaiDim
            }
            Text {
                objectName: "interruptions"
                readonly property real count: root.session.interruptions
                visible: count >= 1
                text: count === 1 ? qsTr("%1 time you reached for something").arg(count)
                                  : qsTr("%1 times you reached for something").arg(count)
                font.pixelSize: Orvik.caption
                color: Orvik.malaiFaint
            }
        }

        Item { Layout.fillWidth: true }

        QuietButton {
            objectName: "stop"
            text: qsTr("Stop")
            onClicked: root.stop()
        }
    }
}
