import QtQuick
import Orvik.Kit
import Orvik.Shell

// One wave's title line over its rows, with the number of its spices.
Item {
    id: root

    required property int wave
    required property int count

    implicitHeight: 16 + Math.max(title.implicitHeight, number.implicitHeight) + 6

    Text {
        id: title
        objectName: "waveTitle"
        x: 8
        y: 16 + (root.height - 22 - height) / 2
        width: Math.max(0, number.x - x - 8)
        text: Waves.title(root.wave).toUpperCase()
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 0.9
        color: Orvik.malaiFaint
    }

    Text {
        id: number
        objectName: "waveCount"
        x: root.width - 8 - width
        y: 16 + (root.height - 22 - height) / 2
        text: String(root.count)
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.family: Orvik.monospace
        color: Orvik.malaiFaint
    }
}
