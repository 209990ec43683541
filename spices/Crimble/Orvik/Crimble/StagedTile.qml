import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Crimble

// One parked file on the strip: its icon over its name. Under the pointer it
// lights up and shows its remove button and, after a moment, its path; it
// can be dragged out, and a double click shows it in the file manager.
Item {
    id: root

    required property staged item
    required property CrimbleSpice spice
    readonly property bool hovering: hover.hovered

    implicitWidth: 72
    implicitHeight: column.implicitHeight + 14

    Rectangle {
        objectName: "ground"
        anchors.fill: parent
        radius: 9
        color: root.hovering ? Orvik.kettleHi : "transparent"
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4

        StagedIcon {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            item: root.item
            size: 38
        }
        Text {
            objectName: "name"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62
            horizontalAlignment: Text.AlignHCenter
            text: root.item.name
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: 9
            color: Orvik.malaiDim
        }
    }

    HoverHandler {
        id: hover
    }
    FileGrip {
        item: root.item
        spice: root.spice
        picture: picture
    }

    AbstractButton {
        objectName: "remove"
        x: root.width - width - 2
        y: 2
        visible: root.hovering
        padding: 0
        hoverEnabled: false
        onClicked: root.spice.remove(root.item)
        contentItem: Symbol {
            name: "xmark.circle.fill"
            size: 12
            color: Orvik.malaiDim
        }
    }

    ToolTip {
        objectName: "path"
        visible: root.hovering
        delay: 700
        padding: 5
        // Within the strip's window, however long the path.
        width: Math.min(implicitWidth, 320)
        contentItem: Text {
            text: root.item.path
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Orvik.caption
            color: Orvik.malai
        }
        background: Rectangle {
            color: Orvik.kettleHi
            border.width: 1
            border.color: Orvik.rim
            radius: 4
        }
    }
}
