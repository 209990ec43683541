import QtQuick
import Orvik.Kit
import Orvik.Crimble

// A parked file's icon in a square of `size`: the theme's picture, or the
// kit's document glyph where the theme has none.
Item {
    id: root

    required property staged item
    property real size: 38

    implicitWidth: size
    implicitHeight: size

    FileIcon {
        anchors.fill: parent
        visible: root.item.hasIcon
        item: root.item
    }
    Symbol {
        anchors.centerIn: parent
        visible: !root.item.hasIcon
        name: "doc"
        size: root.size * 0.8
        color: Orvik.malaiDim
    }
}
