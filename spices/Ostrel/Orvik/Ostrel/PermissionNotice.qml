import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Ostrel

// Why no window can be placed yet. Nothing grants window control on Linux, so
// "Grant access" shows where the user can act, for the reason it is missing.
Card {
    id: root

    required property OstrelSpice spice
    // The button has been pressed.
    property bool explained: false

    raised: true
    radius: 12
    implicitHeight: row.implicitHeight + 28

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        SteepDot {
            colour: Orvik.brass
            on: false
            size: 9
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: qsTr("Ostrel cannot move windows yet.")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Orvik.callout
                color: Orvik.malai
            }
            Text {
                objectName: "why"
                Layout.fillWidth: true
                text: PlatformWords.placerNeeds
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Orvik.caption
                color: Orvik.malaiDim
            }
            Text {
                objectName: "howToGrant"
                visible: root.explained
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: PlatformWords.windowControlHowTo(root.spice.denial)
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Orvik.caption
                color: Orvik.malai
            }
        }

        BrassButton {
            objectName: "grantButton"
            text: qsTr("Grant access")
            onClicked: root.explained = true
        }
    }
}
