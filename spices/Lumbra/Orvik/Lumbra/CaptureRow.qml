pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Lumbra

// One kept shot: its picture, its time, what reading it found and its
// actions; under them, once asked for, the text it holds.
Item {
    id: root

    required property capture capture
    required property LumbraSpice spice
    property bool showingText: false

    readonly property bool textShown: root.showingText && root.capture.hasText

    implicitWidth: main.implicitWidth + 24
    implicitHeight: main.implicitHeight + 24 + textPanel.height

    function toggleText() {
        root.showingText = !root.showingText
    }

    // The row's ground. The text panel's own ground is cut to the row's lower
    // corners, and the rim is drawn over both.
    Rectangle {
        anchors.fill: parent
        radius: Orvik.radiusPanel
        color: Orvik.kettle
    }

    RowLayout {
        id: main
        x: 12
        y: 12
        width: root.width - 24
        spacing: 14

        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 132
            implicitHeight: 84
            ShotPicture {
                objectName: "thumbnail"
                anchors.fill: parent
                capture: root.capture
                radius: 6
            }
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: Orvik.rim
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 6

            Text {
                objectName: "time"
                text: root.spice.timeText(root.capture.takenAt)
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 12
                color: Orvik.malaiDim
            }

            RowLayout {
                objectName: "reading"
                visible: root.capture.isReading
                spacing: 6
                BusyIndicator {
                    objectName: "progress"
                    running: root.capture.isReading
                    implicitWidth: 14
                    implicitHeight: 14
                    padding: 0
                    palette.dark: Orvik.malaiFaint
                }
                Text {
                    text: qsTr("Reading the text")
                    font.pixelSize: Orvik.caption
                    color: Orvik.malaiFaint
                }
            }

            Text {
                objectName: "found"
                visible: !root.capture.isReading
                text: root.capture.hasText ? qsTr("%n lines of text found", "", root.capture.lineCount)
                                           : qsTr("No text in this one")
                font.pixelSize: Orvik.caption
                color: root.capture.hasText ? root.spice.accent : Orvik.malaiFaint
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 2
                spacing: 8

                SmallButton {
                    objectName: "copyImage"
                    text: qsTr("Copy image")
                    onClicked: root.spice.copyImage(root.capture)
                }
                SmallButton {
                    objectName: "copyText"
                    visible: root.capture.hasText
                    text: qsTr("Copy text")
                    onClicked: root.spice.copyText(root.capture)
                }
                SmallButton {
                    objectName: "showText"
                    visible: root.capture.hasText
                    text: root.showingText ? qsTr("Hide text") : qsTr("Show text")
                    onClicked: root.toggleText()
                }
                SmallButton {
                    objectName: "save"
                    text: qsTr("Save\u2026")
                    onClicked: root.spice.save(root.capture)
                }
                Item { Layout.fillWidth: true }
                SmallButton {
                    objectName: "remove"
                    text: qsTr("Remove")
                    onClicked: root.spice.forget(root.capture)
                }
            }
        }
    }

    // Opens and closes by its height; the text scrolls within at most 180.
    Item {
        id: textPanel
        objectName: "textPanel"
        y: main.y + main.height + 12
        width: root.width
        height: root.textShown ? Math.min(180, textBody.implicitHeight) + 1 : 0
        visible: height > 0
        clip: true

        Behavior on height {
            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }

        // Square at the top, where the rule runs, and rounded with the row below.
        Rectangle {
            y: -Orvik.radiusPanel
            width: parent.width
            height: textPanel.height + Orvik.radiusPanel
            radius: Orvik.radiusPanel
            color: Orvik.stall
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Orvik.rim
        }

        Flickable {
            id: textScroll
            objectName: "textScroll"
            y: 1
            width: parent.width
            height: Math.min(180, textBody.implicitHeight)
            contentWidth: width
            contentHeight: textBody.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                palette.mid: Orvik.malaiFaint
                palette.dark: Orvik.malaiDim
            }

            TextEdit {
                id: textBody
                objectName: "text"
                width: textScroll.width
                padding: 12
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.capture.text
                font.family: Orvik.monospace
                font.pixelSize: 12
                color: Orvik.malai
                selectionColor: Orvik.chai
                selectedTextColor: Orvik.malai
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Orvik.radiusPanel
        color: "transparent"
        border.width: 1
        border.color: Orvik.rim
    }
}
