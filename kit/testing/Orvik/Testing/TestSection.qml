import QtQuick
import Orvik.Kit

// A spice's popover section for view tests.
Item {
    id: root
    required property Spice spice
    objectName: "testSection-" + root.spice.id
    implicitWidth: 300
    implicitHeight: 40
    Text { text: root.spice.name; color: "white" }
}
