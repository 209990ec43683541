pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Nerrin

// The popover's row: the time left and Stop while a session runs, else Start.
Item {
    id: root

    required property NerrinSpice spice

    readonly property bool running: root.spice.session !== undefined
    property session idle
    readonly property session current: root.running ? root.spice.session : root.idle

    implicitWidth: root.running ? countdownRow.implicitWidth : idleRow.implicitWidth
    implicitHeight: root.running ? countdownRow.implicitHeight : idleRow.implicitHeight

    component PlainAction: AbstractButton {
        id: action
        padding: 2
        hoverEnabled: false
        font.pixelSize: Orvik.caption
        contentItem: Text {
            text: action.text
            font: action.font
            color: Orvik.malaiDim
            opacity: !action.enabled ? 0.45 : action.down ? 0.6 : 1
        }
    }

    RowLayout {
        id: countdownRow
        visible: root.running
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Countdown {
            id: countdown
            session: root.current
        }
        // Once a second, only while a session runs and the popover shows.
        ClockTimer {
            interval: 1000
            repeat: true
            running: root.running && root.Window.window !== null && root.Window.window.visible
            onRunningChanged: if (running) countdown.refresh()
            onTriggered: countdown.refresh()
        }

        Text {
            objectName: "clock"
            text: countdown.clock
            font.family: Orvik.monospace
            font.pixelSize: Orvik.title3
            color: root.spice.accent
        }
        Text {
            text: qsTr("left")
            font.pixelSize: Orvik.caption
            color: Orvik.malaiDim
        }
        Item { Layout.fillWidth: true }
        PlainAction {
            objectName: "stop"
            text: qsTr("Stop")
            onClicked: root.spice.endSession(false)
        }
    }

    RowLayout {
        id: idleRow
        visible: !root.running
        anchors.left: parent.left
        anchors.right: parent.right

        PlainAction {
            objectName: "start"
            text: qsTr("Start %1m session").arg(root.spice.plannedMinutes)
            enabled: root.spice.blocked.count > 0
            onClicked: root.spice.start()
        }
        Item { Layout.fillWidth: true }
    }
}
