import QtQuick
import QtQuick.Layouts
import Orvik.Kit

// A page's title and the line under it.
ColumnLayout {
    id: root

    required property string title
    required property string sub

    spacing: 7

    Text {
        text: root.title
        textFormat: Text.PlainText
        font.pixelSize: 27
        color: Orvik.malai
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }

    Text {
        text: root.sub
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: Orvik.malaiDim
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
}
