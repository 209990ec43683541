import QtQuick
import Orvik.Kit

// The program's mark at the top of the sidebar.
Item {
    id: root

    implicitHeight: 26 + Math.max(mark.height, words.height) + 18
    implicitWidth: 18 + mark.width + 12 + words.implicitWidth + 18

    SpiceIcon {
        id: mark
        x: 18
        y: 26 + (Math.max(mark.height, words.height) - mark.height) / 2
        spiceId: "vantor"
        size: 38
        dimmed: false
    }

    Column {
        id: words
        x: mark.x + mark.width + 12
        y: 26 + (Math.max(mark.height, words.height) - words.height) / 2
        width: Math.max(0, root.width - x - 18)
        spacing: 1

        Text {
            text: qsTr("Orvik")
            font.pixelSize: 17
            font.weight: Font.Medium
            color: Orvik.malai
        }

        Text {
            width: words.width
            text: qsTr("dus masale, ek pyaali")
            font.pixelSize: 10
            font.italic: true
            color: Orvik.malaiFaint
            elide: Text.ElideRight
        }
    }
}
