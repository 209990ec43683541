import QtQuick
import Orvik.Kit
import Orvik.Testing

// A spice's pane for view tests: counts its creations per spice id.
Rectangle {
    id: root
    required property Spice spice
    objectName: "testPane-" + root.spice.id
    color: "transparent"
    implicitWidth: 200
    implicitHeight: 120
    Component.onCompleted: TestCounts.created(root.spice.id)
    Text { text: root.spice.name; color: "white" }
}
