pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Drummet

// The clean-up's pane: the scan button and what the last move took, then the
// findings by kind with the choice and the move to the Trash; before the
// first scan (or after one that found nothing) a word on what it looks for,
// and nothing at all while a scan runs.
ColumnLayout {
    id: root

    required property DrummetSpice spice

    readonly property bool hasFindings: root.spice.findings.count > 0
    // "Everything", then each kind that holds at least a byte, in declaration order.
    readonly property var tabs: {
        const out = [{ kind: "", title: qsTr("Everything"), bytes: root.spice.totalBytes }]
        for (const kind of Drummet.kinds) {
            const bytes = root.spice.totals[kind]
            if (bytes >= 1)
                out.push({ kind: kind, title: Drummet.title(kind), bytes: bytes })
        }
        return out
    }

    spacing: 16

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        BrassButton {
            objectName: "scanButton"
            text: root.spice.isScanning ? qsTr("Scanning\u2026") : PlatformWords.scanHome
            enabled: !root.spice.isScanning
            onClicked: root.spice.scan()
        }
        BusyIndicator {
            objectName: "spinner"
            visible: root.spice.isScanning
            running: visible
            implicitWidth: 18
            implicitHeight: 18
            padding: 0
            palette.dark: Orvik.malaiDim
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "reclaimed"
            visible: root.spice.lastReclaimed >= 1
            text: qsTr("Moved %1 to the Trash").arg(Drummet.asSize(root.spice.lastReclaimed))
            textFormat: Text.PlainText
            font.pixelSize: Orvik.caption
            color: root.spice.accent
        }
    }

    RowLayout {
        objectName: "tabs"
        visible: root.hasFindings
        Layout.fillWidth: true
        spacing: 10

        Repeater {
            model: root.tabs
            delegate: Tab {
                required property var modelData
                objectName: "tab-" + (modelData.kind === "" ? "Everything" : modelData.kind)
                title: modelData.title
                bytes: modelData.bytes
                active: root.spice.showing === modelData.kind
                accent: root.spice.accent
                onClicked: root.spice.showing = modelData.kind
            }
        }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        objectName: "actions"
        visible: root.hasFindings
        Layout.fillWidth: true
        spacing: 12

        QuietButton {
            objectName: "selectAll"
            text: qsTr("Select all")
            onClicked: root.spice.setAll(true)
        }
        QuietButton {
            objectName: "selectNone"
            text: qsTr("Select none")
            onClicked: root.spice.setAll(false)
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "selected"
            text: qsTr("%1 selected").arg(Drummet.asSize(root.spice.selectedBytes))
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 13  // 12.5
            color: Orvik.malaiDim
        }
        BrassButton {
            objectName: "moveToTrash"
            text: qsTr("Move to Trash")
            enabled: root.spice.selectedBytes !== 0
            onClicked: root.spice.clear()
        }
    }

    // What the last move could not do, until the next scan or move.
    Text {
        objectName: "refusal"
        visible: root.hasFindings && root.spice.refusal.length > 0
        Layout.fillWidth: true
        text: root.spice.refusal
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Orvik.caption
        color: Orvik.malai
    }

    // Its own scroller, about as tall as the window allows, so only the rows
    // in sight are made.
    ListView {
        id: list
        objectName: "list"
        visible: root.hasFindings
        Layout.fillWidth: true
        implicitHeight: Math.min(contentHeight, Math.max(240, (Window.height > 0 ? Window.height : 600) - 260))
        spacing: 5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.spice.shown
        delegate: FindingRow {
            width: list.width
            spice: root.spice
        }
        ScrollBar.vertical: ScrollBar {
            palette.mid: Orvik.malaiFaint
            palette.dark: Orvik.malaiDim
        }
    }

    Text {
        objectName: "footer"
        visible: root.hasFindings
        Layout.fillWidth: true
        text: qsTr("Nothing is deleted. Everything goes to the Trash, so you can put it back.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }

    Card {
        objectName: "empty"
        visible: !root.hasFindings && !root.spice.isScanning
        Layout.fillWidth: true
        implicitHeight: Math.max(240, words.implicitHeight + 24)
        clip: true

        Column {
            id: words
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 24)
            spacing: 6

            Text {
                objectName: "emptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Nothing scanned yet.")
                textFormat: Text.PlainText
                font.pixelSize: Orvik.callout
                color: Orvik.malaiDim
            }
            Text {
                objectName: "emptyDetail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: PlatformWords.cleanUpExplained
                textFormat: Text.PlainText
                font.pixelSize: Orvik.caption
                color: Orvik.malaiFaint
            }
        }
    }
}
