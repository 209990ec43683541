import QtQuick
import Orvik.Kit

// One figure of the day: an upper-case title over a large figure and a short
// detail. The texts come from the caller and are shown as given.
Card {
    id: root

    required property string title
    required property string value
    required property string detail
    required property color accent

    implicitWidth: Math.max(titleText.implicitWidth, valueText.implicitWidth) + 26
    implicitHeight: column.implicitHeight + 26
    radius: Orvik.radiusControl

    Column {
        id: column
        x: 13
        y: 13
        width: root.width - 26
        spacing: 5

        Text {
            id: titleText
            objectName: "title"
            text: root.title.toUpperCase()
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
            color: Orvik.malaiFaint
        }
        Text {
            id: valueText
            objectName: "value"
            text: root.value
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 20
            color: root.accent
        }
        Text {
            objectName: "detail"
            width: column.width
            text: root.detail
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Orvik.malaiFaint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
