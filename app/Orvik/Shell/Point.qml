import QtQuick
import QtQuick.Layouts
import Orvik.Kit

// One explanatory row: a spice's picture beside a title and its detail.
RowLayout {
    id: root

    required property string icon
    required property string title
    required property string detail

    spacing: 16

    SpiceIcon {
        spiceId: root.icon
        size: 46
        dimmed: false
        Layout.alignment: Qt.AlignTop
    }

    ColumnLayout {
        spacing: 3
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true

        Text {
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.Medium
            color: Orvik.malai
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }

        Text {
            text: root.detail
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: Orvik.malaiDim
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }
    }
}
