import QtQuick
import Orvik.Kit
import Orvik.Platform
import Orvik.Shell

// The dashboard window's whole content: the sidebar of every spice, a rule,
// and the selected spice's pane taking the rest; below them, while no tray
// shows Orvik's icons, a line that says so.
Rectangle {
    id: root

    required property Stall stall
    property TrayPresence tray: null
    readonly property int paneHeight: root.height - noTray.height

    color: Orvik.stall
    implicitWidth: 960
    implicitHeight: 640

    SpiceList {
        id: list
        objectName: "sidebar"
        width: 268
        height: root.paneHeight
        stall: root.stall
    }

    Rectangle {
        id: rule
        x: list.width
        width: 1
        height: root.paneHeight
        color: Orvik.rim
    }

    SpiceDetail {
        id: detail
        objectName: "detail"
        x: rule.x + rule.width
        width: Math.max(0, root.width - x)
        height: root.paneHeight
        stall: root.stall
    }

    Rectangle {
        id: noTray
        objectName: "noTray"
        visible: root.tray !== null && !root.tray.found
        y: root.paneHeight
        width: root.width
        height: visible ? 36 : 0
        color: Orvik.kettle

        Rectangle {
            width: parent.width
            height: 1
            color: Orvik.rim
        }

        Text {
            objectName: "noTrayText"
            x: 18
            width: parent.width - 36
            anchors.verticalCenter: parent.verticalCenter
            text: PlatformWords.noTray
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            color: Orvik.malaiDim
        }
    }
}
