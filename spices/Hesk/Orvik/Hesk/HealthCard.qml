import QtQuick
import Orvik.Kit

// One figure of the battery's health: an upper-case title, the value in the
// card's accent with its unit, and a one-line detail.
Card {
    id: root

    property string title
    property string value
    property var unit: null  // null writes no unit
    property string detail
    property color accent: Orvik.brass

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28
    radius: Orvik.radiusControl

    Column {
        id: column
        x: 14
        y: 14
        width: root.width - 28
        spacing: 5

        Text {
            objectName: "title"
            width: column.width
            text: root.title.toUpperCase()
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 10  // 9.5, rounded up as every view rounds half sizes
            font.weight: Font.DemiBold
            font.letterSpacing: 0.8
            color: Orvik.malaiFaint
        }

        // A long value wraps; the unit stands on its first line's baseline.
        Item {
            width: column.width
            height: valueText.height

            Text {
                id: valueText
                objectName: "value"
                width: Math.min(implicitWidth, column.width - (unitText.visible ? 3 + unitText.implicitWidth : 0))
                text: root.value
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Orvik.monospace
                font.pixelSize: 21
                color: root.accent
            }
            Text {
                id: unitText
                objectName: "unit"
                visible: root.unit !== null && root.unit !== undefined
                x: valueText.width + 3
                y: valueText.baselineOffset - unitText.baselineOffset
                text: unitText.visible ? String(root.unit) : ""
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 12
                color: Orvik.malaiDim
            }
        }

        Text {
            objectName: "detail"
            width: column.width
            text: root.detail
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: 11
            color: Orvik.malaiFaint
        }
    }
}
