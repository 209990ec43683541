pragma ComponentBehavior: Bound
import QtQuick
import Orvik.Kit

// A spice's popover section for view tests. More `lines` make it taller, as a
// real section grows with what its spice holds.
Item {
    id: root
    required property Spice spice
    property int lines: 1
    objectName: "testSection-" + root.spice.id
    implicitWidth: 300
    implicitHeight: 40 * root.lines

    Column {
        Repeater {
            model: root.lines
            Text {
                required property int index
                height: 40
                text: root.spice.name + (index > 0 ? " " + (index + 1) : "")
                color: "white"
            }
        }
    }
}
