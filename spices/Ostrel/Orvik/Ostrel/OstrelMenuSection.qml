pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Platform
import Orvik.Ostrel

// The placer's line in the popover: five glyphs for the halves and the whole
// screen, or, while the desktop does not allow window control, a word saying so.
Item {
    id: root

    required property OstrelSpice spice

    // The filled half of the glyph points to the side the seat fills.
    readonly property var glyphs: [
        { seat: "left", symbol: "rectangle.lefthalf.filled", rotation: 0 },
        { seat: "right", symbol: "rectangle.lefthalf.filled", rotation: 180 },
        { seat: "top", symbol: "rectangle.lefthalf.filled", rotation: 90 },
        { seat: "bottom", symbol: "rectangle.lefthalf.filled", rotation: 270 },
        { seat: "full", symbol: "rectangle", rotation: 0 }
    ]

    implicitWidth: root.spice.hasAccessibility ? buttons.implicitWidth : unavailable.implicitWidth
    implicitHeight: root.spice.hasAccessibility ? buttons.implicitHeight : unavailable.implicitHeight

    Row {
        id: buttons
        objectName: "glyphs"
        visible: root.spice.hasAccessibility
        spacing: 6

        Repeater {
            model: root.glyphs
            delegate: AbstractButton {
                id: glyph
                required property var modelData
                readonly property seat seat: Seats.fromRawValue(glyph.modelData.seat)
                objectName: "glyph-" + glyph.modelData.seat
                hoverEnabled: true
                padding: 3
                onClicked: root.spice.place(glyph.seat)
                ToolTip.visible: glyph.hovered
                ToolTip.delay: 600
                ToolTip.text: glyph.seat.title

                contentItem: Symbol {
                    name: glyph.modelData.symbol
                    size: 18
                    rotation: glyph.modelData.rotation
                    color: Orvik.malaiDim
                }
                background: null
            }
        }
    }

    Text {
        id: unavailable
        objectName: "unavailable"
        visible: !root.spice.hasAccessibility
        text: PlatformWords.placerUnavailable
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }
}
