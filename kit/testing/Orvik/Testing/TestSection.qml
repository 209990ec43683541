import QtQuick
import Orvik.Kit

// A spice's popover section for view tests.
Item {
    required property Spice spice
    objectName: "testSection-" + spice.id
    implicitWidth: 300
    implicitHeight: 40
    Text { text: spice.name; color: "white" }
}
