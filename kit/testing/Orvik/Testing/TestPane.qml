import QtQuick
import Orvik.Kit

// A spice's pane for view tests: counts its creations per spice id.
Rectangle {
    required property Spice spice
    objectName: "testPane-" + spice.id
    color: "transparent"
    implicitWidth: 200
    implicitHeight: 120
    Component.onCompleted: TestCounts.created(spice.id)
    Text { text: spice.name; color: "white" }
}
