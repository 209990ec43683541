pragma ComponentBehavior: Bound
import QtQuick
import Orvik.Kit

// The sidebar's footer: how many spices steep, and one dot per spice.
Item {
    id: root

    required property Stall stall

    implicitHeight: 14 + stack.height + 14

    Column {
        id: stack
        x: 18
        y: 14
        width: Math.max(0, root.width - 36)
        spacing: 8

        Rectangle {
            width: stack.width
            height: 1
            color: Orvik.rim
        }

        Item {
            width: stack.width
            height: Math.max(count.implicitHeight, dots.height)

            Text {
                id: count
                objectName: "steepingCount"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1 of %2 steeping").arg(root.stall.steepingCount).arg(root.stall.spices.count)
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.family: Orvik.monospace
                color: Orvik.malaiFaint
            }

            Row {
                id: dots
                objectName: "steepDots"
                x: parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Repeater {
                    model: root.stall.spices

                    SteepDot {
                        required property Spice spice
                        objectName: "dot-" + spice.id
                        colour: spice.accent
                        on: spice.isEnabled
                        size: 5
                    }
                }
            }
        }
    }
}
