import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Brumel

// One entry of the history in the panel: its kind, its preview on one line,
// where and when it was copied, and, under the pointer, pin and forget. A click
// anywhere else on the row puts the entry back on the clipboard. Whatever a
// copied text draws stays inside the row.
Card {
    id: root

    required property wound wound
    required property BrumelSpice spice
    // The list's keyboard is on this row.
    property bool keyboard: false
    readonly property bool hovering: area.containsMouse

    implicitWidth: line.implicitWidth + 24
    implicitHeight: line.implicitHeight + 18
    radius: 8
    raised: root.hovering
    clip: true

    // Below the buttons, so their clicks never reach it; they take no hover,
    // so the row stays hovered while the pointer is over them.
    MouseArea {
        id: area
        objectName: "putBack"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.spice.restore(root.wound)
    }

    component RowButton: AbstractButton {
        id: button
        property bool shown
        property string symbol
        property color tint: Orvik.malaiDim

        visible: opacity > 0
        opacity: button.shown ? 1 : 0
        hoverEnabled: false
        padding: 2
        contentItem: Symbol { name: button.symbol; size: 12; color: button.tint }
        background: Item {
            FocusRing {
                shown: button.visualFocus
                itemRadius: 3
                outset: 0
            }
        }
        Behavior on opacity {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 12

        KindMark {
            kind: root.wound.kind
            text: root.wound.text
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                objectName: "preview"
                Layout.fillWidth: true
                text: root.wound.preview.replace(/\n/g, " ")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: root.wound.kind === "code" ? Qt.font({ family: Orvik.monospace, pixelSize: Orvik.callout })
                                                 : Qt.font({ pixelSize: Orvik.callout })
                color: Orvik.malai
            }

            RowLayout {
                spacing: 6
                Text {
                    objectName: "source"
                    visible: root.wound.source.length > 0
                    text: root.wound.source
                    textFormat: Text.PlainText
                    font.pixelSize: Orvik.caption2
                    color: Orvik.malaiFaint
                }
                Text {
                    objectName: "time"
                    text: Formats.timeOfDay(root.wound.woundAt)
                    textFormat: Text.PlainText
                    font.pixelSize: Orvik.caption2
                    color: Orvik.malaiFaint
                }
            }
        }

        RowButton {
            objectName: "pinButton"
            shown: root.hovering || root.wound.pinned
            symbol: root.wound.pinned ? "pin.fill" : "pin"
            tint: root.wound.pinned ? Orvik.brass : Orvik.malaiDim
            Accessible.name: root.wound.pinned ? qsTr("Unpin") : qsTr("Pin")
            onClicked: root.spice.togglePin(root.wound)
        }

        RowButton {
            objectName: "forgetButton"
            shown: root.hovering
            symbol: "xmark"
            Accessible.name: qsTr("Forget")
            onClicked: root.spice.forget(root.wound)
        }
    }

    FocusRing {
        shown: root.keyboard
        itemRadius: root.radius
        outset: 0
    }
}
