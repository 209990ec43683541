import QtQuick
import Orvik.Kit

// A figure and its unit, on one baseline, 3 apart. A unit of null or undefined
// writes none; any string, the empty one included, adds the unit's text. Both
// texts carry their own font, so a font set around a Reading leaves them alone.
Item {
    id: root

    property string value
    property var unit: null
    readonly property bool hasUnit: root.unit !== null && root.unit !== undefined

    implicitWidth: figure.implicitWidth + (root.hasUnit ? 3 + unitText.implicitWidth : 0)
    implicitHeight: Math.max(figure.implicitHeight, root.hasUnit ? unitText.y + unitText.implicitHeight : 0)
    baselineOffset: figure.baselineOffset

    Text {
        id: figure
        objectName: "value"
        text: root.value
        textFormat: Text.PlainText
        font.family: Orvik.monospace
        font.pixelSize: Orvik.body
        color: Orvik.malai
    }

    Text {
        id: unitText
        objectName: "unit"
        visible: root.hasUnit
        x: figure.implicitWidth + 3
        y: figure.baselineOffset - unitText.baselineOffset
        text: root.hasUnit ? String(root.unit) : ""
        textFormat: Text.PlainText
        font.family: Orvik.monospace
        font.pixelSize: Orvik.body
        color: Orvik.malaiDim
    }
}
