import QtQuick
import QtQuick.Layouts
import Orvik.Kit

// The card for a spice that rests, with the one button that adds it.
Card {
    id: root

    required property Spice spice
    required property Stall stall

    implicitHeight: Math.max(280, stack.implicitHeight)

    ColumnLayout {
        id: stack
        anchors.centerIn: parent
        width: Math.max(0, root.width - 40)
        spacing: 14

        SpiceIcon {
            Layout.alignment: Qt.AlignHCenter
            spiceId: root.spice.id
            size: 96
            dimmed: true
        }

        Text {
            objectName: "dormantLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("%1 is not in the cup.").arg(root.spice.name)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Orvik.callout
            color: Orvik.malaiDim
        }

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("While it is off it holds no timers and no observers.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Orvik.caption
            color: Orvik.malaiFaint
        }

        BrassButton {
            id: add
            objectName: "addButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.maximumWidth: stack.width
            text: qsTr("Add %1").arg(root.spice.name)
            onClicked: root.stall.setEnabled(true, root.spice)
        }
    }
}
