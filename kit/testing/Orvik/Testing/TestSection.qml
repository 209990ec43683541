pragma ComponentBehavior: Bound
import QtQuick
import Orvik.Testing

// A spice's popover section for view tests, as tall as its spice's `lines`.
Item {
    id: root
    required property TestSpice spice
    objectName: "testSection-" + root.spice.id
    implicitWidth: 300
    implicitHeight: 40 * root.spice.lines

    Column {
        Repeater {
            model: root.spice.lines
            Text {
                required property int index
                height: 40
                text: root.spice.name + (index > 0 ? " " + (index + 1) : "")
                color: "white"
            }
        }
    }
}
