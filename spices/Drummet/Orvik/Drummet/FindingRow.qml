import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Drummet

// One finding in the panel's list: its checkbox, name and note, its size, and
// under the pointer a way to see it in the file manager. Only the checkbox
// changes the choice; a click elsewhere on the row does nothing.
Card {
    id: root

    required property finding finding
    required property DrummetSpice spice
    readonly property bool hovering: hover.hovered

    implicitWidth: line.implicitWidth + 24
    implicitHeight: line.implicitHeight + 18
    radius: 8
    raised: root.hovering

    HoverHandler {
        id: hover
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 12

        AbstractButton {
            id: check
            objectName: "checkbox"
            hoverEnabled: false
            padding: 0
            Accessible.role: Accessible.CheckBox
            Accessible.name: root.finding.name
            Accessible.checked: root.finding.selected
            contentItem: Symbol {
                objectName: "checkmark"
                name: root.finding.selected ? "checkmark.square.fill" : "square"
                size: 14
                color: root.finding.selected ? root.spice.accent : Orvik.malaiFaint
            }
            onClicked: root.spice.toggle(root.finding)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "name"
                Layout.fillWidth: true
                text: root.finding.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Orvik.malai
            }
            Text {
                objectName: "note"
                Layout.fillWidth: true
                text: root.finding.note
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Orvik.malaiFaint
            }
        }

        AbstractButton {
            objectName: "reveal"
            visible: root.hovering
            hoverEnabled: false
            padding: 0
            contentItem: Text {
                text: PlatformWords.showInFolder
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Orvik.malaiDim
            }
            onClicked: root.spice.reveal(root.finding)
        }

        Text {
            objectName: "size"
            Layout.preferredWidth: 74
            horizontalAlignment: Text.AlignRight
            text: Drummet.asSize(root.finding.bytes)
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 13  // 12.5
            color: Orvik.malai
        }
    }
}
