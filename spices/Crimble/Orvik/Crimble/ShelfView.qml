pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Crimble

// The floating strip: a dark rounded card that takes files dropped from any
// program and shows each parked file as a tile, with a footer that counts
// them and clears the shelf.
Item {
    id: root

    required property CrimbleSpice spice
    readonly property bool targeted: dropArea.targeted
    readonly property real radius: 18
    // The prompt's and the border's colours, following a drag in and out.
    property color mark: targeted ? spice.accent : Orvik.malaiFaint
    property color edge: targeted ? spice.accent : Orvik.rim

    implicitWidth: 340
    implicitHeight: 128

    Behavior on mark {
        ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
    }
    Behavior on edge {
        ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
    }

    ShelfDropArea {
        id: dropArea
        objectName: "dropArea"
        anchors.fill: parent
        spice: root.spice
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Orvik.kettle
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.045) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    StagedList {
        id: files
        spice: root.spice
    }

    Column {
        objectName: "prompt"
        anchors.centerIn: parent
        visible: root.spice.count === 0
        spacing: 4

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "tray"
            size: 17
            color: root.mark
        }
        Text {
            objectName: "promptText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.targeted ? qsTr("Let go") : qsTr("Drop files here")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: root.mark
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.spice.count > 0
        spacing: 0

        // Scrolled by the wheel alone: a drag on a tile takes the file out.
        ListView {
            id: row
            objectName: "tiles"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            spacing: 9
            leftMargin: 12
            rightMargin: 12
            interactive: false
            clip: true
            model: files
            delegate: StagedTile {
                y: (row.height - height) / 2
                spice: root.spice
            }

            WheelHandler {
                onWheel: event => {
                    const step = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                    const least = -row.leftMargin
                    const most = Math.max(least, row.contentWidth + row.rightMargin - row.width)
                    row.contentX = Math.max(least, Math.min(row.contentX - step / 2, most))
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 7
            spacing: 8

            Text {
                objectName: "count"
                text: root.spice.count === 1 ? qsTr("1 file") : qsTr("%1 files").arg(root.spice.count)
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 10
                color: Orvik.malaiFaint
            }
            Item { Layout.fillWidth: true }
            TextButton {
                objectName: "clear"
                text: qsTr("Clear")
                font.pixelSize: 10
                color: Orvik.malaiFaint
                onClicked: root.spice.clear()
            }
        }
    }

    // Over the tiles, so one scrolled to the edge does not hide it.
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.edge
        border.width: root.targeted ? 1.6 : 1

        Behavior on border.width {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }
}
