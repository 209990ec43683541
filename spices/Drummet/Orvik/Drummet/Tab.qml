import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Drummet

// One pill of the kind filter: a title and a size, filled with the accent
// while it is the one shown. Pressing it is the panel's business (clicked).
AbstractButton {
    id: root

    property string title
    property real bytes
    property bool active
    property color accent: Orvik.brass

    hoverEnabled: false
    leftPadding: 11
    rightPadding: 11
    topPadding: 6
    bottomPadding: 6

    contentItem: Row {
        spacing: 7

        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 13  // 12.5, rounded up as every view rounds half sizes
            color: root.active ? Orvik.stall : Orvik.malaiDim
        }
        Text {
            objectName: "size"
            anchors.verticalCenter: parent.verticalCenter
            text: Drummet.asSize(root.bytes)
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 11
            color: root.active ? Qt.rgba(Orvik.stall.r, Orvik.stall.g, Orvik.stall.b, 0.7) : Orvik.malaiFaint
        }
    }

    background: Rectangle {
        objectName: "pill"
        radius: 7
        color: root.active ? root.accent : Orvik.kettle
        border.width: root.active ? 0 : 1
        border.color: Orvik.rim

        FocusRing {
            shown: root.visualFocus
            itemRadius: 7
        }
    }
}
