import QtQuick
import Orvik.Kit

// One labelled figure of the pane: the title in a 92-wide column, then the
// value and its unit.
Item {
    id: root

    property string title
    property string value
    property var unit: null  // null writes no unit

    implicitWidth: 92 + 12 + reading.implicitWidth
    implicitHeight: Math.max(titleText.implicitHeight, reading.implicitHeight)

    Text {
        id: titleText
        objectName: "title"
        width: 92
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Orvik.callout
        color: Orvik.malaiDim
    }

    Reading {
        id: reading
        objectName: "reading"
        x: 92 + 12
        anchors.verticalCenter: parent.verticalCenter
        value: root.value
        unit: root.unit
    }
}
