pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Lumbra

// The screenshot tool's pane: the three ways to capture, the last failed
// start of the screenshot program, and the shots kept, newest first.
ColumnLayout {
    id: root

    required property LumbraSpice spice

    spacing: 18

    CaptureList {
        id: shots
        spice: root.spice
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        CaptureButton {
            objectName: "region"
            text: qsTr("Region")
            symbol: "viewfinder"
            accent: root.spice.accent
            onClicked: root.spice.captureRegion()
        }
        CaptureButton {
            objectName: "window"
            text: qsTr("Window")
            symbol: "macwindow"
            accent: root.spice.accent
            onClicked: root.spice.captureWindow()
        }
        CaptureButton {
            objectName: "screen"
            text: qsTr("Whole screen")
            symbol: "display"
            accent: root.spice.accent
            onClicked: root.spice.captureScreen()
        }
        Item { Layout.fillWidth: true }
    }

    Text {
        objectName: "error"
        visible: root.spice.lastError.length > 0
        Layout.fillWidth: true
        text: root.spice.lastError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Orvik.caption
        color: Qt.rgba(210 / 255, 84 / 255, 42 / 255, 1)
    }

    Rectangle {
        objectName: "empty"
        visible: shots.count === 0
        Layout.fillWidth: true
        Layout.minimumHeight: 260
        implicitHeight: emptyWords.implicitHeight
        radius: Orvik.radiusPanel
        color: Orvik.kettle
        border.width: 1
        border.color: Orvik.rim

        ColumnLayout {
            id: emptyWords
            anchors.centerIn: parent
            width: Math.min(380, parent.width - 24)
            spacing: 6

            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: emptyWords.width
                text: qsTr("Anything you capture will appear here.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Orvik.callout
                color: Orvik.malaiDim
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Lumbra reads the words out of every shot, so you can copy the text as well as the picture.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Orvik.caption
                color: Orvik.malaiFaint
            }
        }
    }

    // Its own scroller, about as tall as the window allows. Rows scrolled
    // out of sight are kept (there are twenty at most), so an open text
    // stays open.
    ListView {
        id: list
        objectName: "list"
        visible: shots.count > 0
        Layout.fillWidth: true
        implicitHeight: Math.min(contentHeight, Math.max(280, (Window.height > 0 ? Window.height : 600) - 220))
        spacing: 10
        cacheBuffer: 20000
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shots
        delegate: CaptureRow {
            width: list.width
            spice: root.spice
        }
        ScrollBar.vertical: ScrollBar {
            palette.mid: Orvik.malaiFaint
            palette.dark: Orvik.malaiDim
        }
    }
}
