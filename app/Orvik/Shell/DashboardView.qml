import QtQuick
import Orvik.Kit

// The dashboard window's whole content: the sidebar of every spice, a rule,
// and the selected spice's pane taking the rest.
Rectangle {
    id: root

    required property Stall stall

    color: Orvik.stall
    implicitWidth: 960
    implicitHeight: 640

    SpiceList {
        id: list
        objectName: "sidebar"
        width: 268
        height: root.height
        stall: root.stall
    }

    Rectangle {
        id: rule
        x: list.width
        width: 1
        height: root.height
        color: Orvik.rim
    }

    SpiceDetail {
        id: detail
        objectName: "detail"
        x: rule.x + rule.width
        width: Math.max(0, root.width - x)
        height: root.height
        stall: root.stall
    }
}
