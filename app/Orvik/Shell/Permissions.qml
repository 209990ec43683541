import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform

// The third page: the window placer's one need, window control, and whether
// the desktop allows it. Linux has no prompt that grants it, so the card's
// button tells the user where to act instead.
Item {
    id: root

    required property bool granted
    // Where the user can act, for the reason window control is missing.
    required property string howToGrant
    // The button has been pressed; the way to allow it shows below.
    property bool explained: false

    readonly property color grantedGreen: "#5FA23A"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 46
        spacing: 24

        Header {
            title: qsTr("Ostrel needs your permission.")
            sub: qsTr("Only one spice asks for anything, and only for the one thing it does.")
            Layout.fillWidth: true
        }

        Rectangle {
            id: card
            objectName: "card"
            Layout.fillWidth: true
            implicitHeight: cardRow.implicitHeight + 40
            radius: Orvik.radiusPanel
            color: Orvik.kettle
            border.width: 1
            border.color: root.granted ? Qt.rgba(root.grantedGreen.r, root.grantedGreen.g, root.grantedGreen.b, 0.4)
                                       : Orvik.rim
            Behavior on border.color {
                ColorAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
            }

            RowLayout {
                id: cardRow
                anchors.fill: parent
                anchors.margins: 20
                spacing: 16

                SpiceIcon {
                    spiceId: "ostrel"
                    size: 58
                    dimmed: false
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    spacing: 6
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 8

                        Text {
                            text: PlatformWords.windowControlTitle
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.weight: Font.Medium
                            color: Orvik.malai
                        }

                        Row {
                            objectName: "grantedLabel"
                            opacity: root.granted ? 1 : 0
                            visible: opacity > 0
                            spacing: 4
                            Behavior on opacity {
                                NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                            }

                            Symbol {
                                name: "checkmark.circle.fill"
                                size: 12
                                color: root.grantedGreen
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Text {
                                text: qsTr("Granted")
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: root.grantedGreen
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }

                    Text {
                        text: PlatformWords.windowControlWhy
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: Orvik.malaiDim
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    // The button fades as its room closes, so the card shrinks
                    // smoothly when window control becomes available.
                    Item {
                        id: buttonSlot
                        property real shown: root.granted ? 0 : 1
                        visible: buttonSlot.shown > 0
                        opacity: buttonSlot.shown
                        clip: true
                        implicitWidth: howButton.implicitWidth
                        implicitHeight: (howButton.implicitHeight + 6) * buttonSlot.shown
                        Behavior on shown {
                            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                        }

                        QuietButton {
                            id: howButton
                            objectName: "howButton"
                            y: 6
                            text: PlatformWords.windowControlAction
                            onClicked: root.explained = true
                        }
                    }

                    Text {
                        objectName: "howToGrant"
                        visible: root.explained && !root.granted
                        text: root.howToGrant
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Orvik.malai
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Text {
            text: qsTr("You can skip this and turn Ostrel on later. Everything else works without it.")
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Orvik.malaiFaint
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        Item { Layout.fillHeight: true }
    }
}
