pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// A drop-down choice in the panels' dark scheme, its open menu included; the
// chosen entry is drawn in `accent`. Entries are objects; `textRole` names the
// member shown and `valueRole` the member chosen.
ComboBox {
    id: picker

    property color accent: Orvik.brass

    font.pixelSize: Orvik.callout
    leftPadding: 0
    rightPadding: 24
    palette.button: Orvik.kettleHi
    palette.buttonText: Orvik.malai
    palette.window: Orvik.kettleHi
    palette.base: Orvik.kettleHi
    palette.text: Orvik.malai
    palette.windowText: Orvik.malai
    palette.dark: Orvik.malaiDim
    palette.mid: Orvik.rim
    palette.highlight: picker.accent
    palette.highlightedText: Orvik.stall

    // The basic style's ground, with the kit's focus ring for its accent frame.
    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 40
        color: picker.palette.button
        FocusRing {
            shown: picker.visualFocus
            itemRadius: 0
        }
    }

    delegate: ItemDelegate {
        id: choice
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        text: picker.textRole ? modelData[picker.textRole] : modelData
        font: picker.font
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: choice.text
            textFormat: Text.PlainText
            font: choice.font
            color: choice.highlighted ? Orvik.stall : Orvik.malai
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: choice.highlighted ? picker.accent : Orvik.kettleHi
        }
    }
}
