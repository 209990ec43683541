import QtQuick
import Orvik.Kit

// One glyph of the kit's symbol set, tinted: size × size, the glyph fitted
// inside. A name the set does not hold draws nothing.
Item {
    id: root

    property string name
    property real size: 16
    property color color: Orvik.malai

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(root.size)
        sourceSize.height: Math.ceil(root.size)
        source: root.name.length > 0 && root.size > 0
                ? "image://symbol/" + root.name + "?color=" + encodeURIComponent(root.color.toString())
                : ""
    }
}
