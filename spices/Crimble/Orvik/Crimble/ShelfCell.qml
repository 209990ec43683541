import QtQuick
import Orvik.Kit
import Orvik.Crimble

// One parked file in the pane's grid: its icon over its name on a small card.
// Dragged, it offers the file; a double click shows it in the file manager.
Rectangle {
    id: root

    required property staged item
    required property CrimbleSpice spice

    implicitHeight: column.implicitHeight + 22
    radius: 8
    color: Orvik.kettle
    border.width: 1
    border.color: Orvik.rim

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 5

        StagedIcon {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            item: root.item
            size: 42
        }
        Text {
            objectName: "name"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.item.name
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: 10
            color: Orvik.malaiDim
        }
    }

    FileGrip {
        item: root.item
        spice: root.spice
        picture: picture
    }
}
