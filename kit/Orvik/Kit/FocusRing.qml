import QtQuick
import Orvik.Kit

// Where the keyboard is: a 2-point ring in the primary text colour around the
// item it fills, `outset` outside its edge (inside it when negative), so every
// control shows the focus alike on any ground. It takes no room of its own.
Rectangle {
    id: ring

    property bool shown: false
    // The corner radius of the item it rings.
    property real itemRadius: Orvik.radiusControl
    property real outset: 3

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -ring.outset
    radius: Math.max(0, ring.itemRadius + ring.outset)
    color: "transparent"
    border.width: 2
    border.color: Orvik.malai
    visible: ring.shown
}
