import QtQuick
import Orvik.Kit

// A message in place of what cannot be shown yet: a title over a detail,
// centred on a card at least 120 high.
Card {
    id: root

    property string title
    property string detail

    implicitWidth: Math.max(titleText.implicitWidth, detailText.implicitWidth)
    implicitHeight: Math.max(120, column.implicitHeight)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 5

        // Each line as wide as its text, wrapping only where the card is narrower.
        Text {
            id: titleText
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Orvik.callout
            color: Orvik.malaiDim
        }
        Text {
            id: detailText
            objectName: "detail"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.detail
            textFormat: Text.PlainText
            font.pixelSize: Orvik.caption
            color: Orvik.malaiFaint
        }
    }
}
