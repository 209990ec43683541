import QtQuick
import Orvik.Kit
import Orvik.Brumel

// The small square for an entry's kind: a swatch for a colour written in hex,
// otherwise the kind's symbol.
Item {
    id: root

    // Wound.kind, its raw value.
    required property string kind
    // Wound.text; read only for a colour.
    property string text

    readonly property var swatch: root.kind === "colour" ? HexColour.parse(root.text) : undefined
    readonly property var symbols: ({
        "text": "text.alignleft",
        "code": "chevron.left.forwardslash.chevron.right",
        "url": "link",
        "colour": "paintpalette",
        "image": "photo",
        "file": "doc"
    })

    implicitWidth: 18
    implicitHeight: 18

    Rectangle {
        objectName: "swatch"
        anchors.fill: parent
        visible: root.swatch !== undefined
        radius: 3
        color: root.swatch !== undefined ? root.swatch : "transparent"
        border.color: Orvik.rim
        border.width: 1
    }

    Symbol {
        objectName: "symbol"
        anchors.centerIn: parent
        visible: root.swatch === undefined
        name: root.symbols[root.kind] ?? ""
        size: 12
        color: Orvik.malaiDim
    }
}
