import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Ostrel

// One seat of the pane's grid: a miniature screen with the seat filled in,
// and its title. A click sets the window in front down there.
AbstractButton {
    id: root

    required property seat seat
    required property OstrelSpice spice

    readonly property bool hovering: root.hovered
    readonly property rect unit: root.seat.unitRect

    hoverEnabled: true
    padding: 10
    onClicked: root.spice.place(root.seat)

    contentItem: Column {
        spacing: 8

        // No ids below: the content item is built at once, not deferred.
        Item {
            objectName: "miniature"
            width: parent.width
            height: 40

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: "transparent"
                border.width: 1
                border.color: Orvik.rim
            }

            // The seat's share of the screen inside a 1.5 margin, so that it
            // never reaches past the outline.
            Rectangle {
                objectName: "seatShape"
                x: 1.5 + (parent.width - 3) * root.unit.x
                y: 1.5 + (parent.height - 3) * root.unit.y
                width: (parent.width - 3) * root.unit.width
                height: (parent.height - 3) * root.unit.height
                radius: 2
                color: root.hovering ? Orvik.brass : Orvik.brassDim
                Behavior on color {
                    ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                }
            }
        }

        Text {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.seat.title
            textFormat: Text.PlainText
            font.pixelSize: Orvik.caption
            color: Orvik.malaiDim
        }
    }

    background: Card {
        radius: Orvik.radiusControl
        raised: root.hovering

        FocusRing { shown: root.visualFocus }
    }
}
