import QtQuick
import Orvik.Kit

// One labelled figure: the title in a fixed column, then the value and its unit.
Row {
    id: root

    property string title
    property string value
    property var unit  // undefined writes no unit

    spacing: 10

    Text {
        width: 74
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.pixelSize: Orvik.callout
        color: Orvik.malaiDim
    }

    Reading {
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        unit: root.unit
    }
}
