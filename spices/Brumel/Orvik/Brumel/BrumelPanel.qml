pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Brumel

// The clipboard's pane: the search bar with the count held, and the entries
// the search lets through, or a word when there are none.
ColumnLayout {
    id: root

    required property BrumelSpice spice

    spacing: 14

    // Its count, not the view's: a hidden view does not update its own.
    WoundList {
        id: entries
        spice: root.spice
    }

    Card {
        Layout.fillWidth: true
        implicitHeight: bar.implicitHeight + 18
        radius: 8

        RowLayout {
            id: bar
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 9
            anchors.bottomMargin: 9
            spacing: 10

            Symbol {
                name: "magnifyingglass"
                size: Orvik.body
                color: Orvik.malaiFaint
            }

            TextField {
                objectName: "searchField"
                Layout.fillWidth: true
                padding: 0
                background: null
                placeholderText: qsTr("Search what you have copied")
                placeholderTextColor: Orvik.malaiFaint
                color: Orvik.malai
                selectionColor: Orvik.chai
                font.pixelSize: Orvik.body
                text: root.spice.search
                onTextEdited: root.spice.search = text
                // Escape empties a search first; an empty field lets it through.
                Keys.onEscapePressed: event => {
                    event.accepted = root.spice.search.length > 0
                    root.spice.search = ""
                }
            }

            Text {
                objectName: "count"
                text: qsTr("%1 / %2").arg(root.spice.itemCount).arg(root.spice.capacity)
                font.family: Orvik.monospace
                font.pixelSize: Orvik.caption
                color: Orvik.malaiFaint
            }
        }
    }

    Rectangle {
        objectName: "empty"
        visible: entries.count === 0
        Layout.fillWidth: true
        Layout.minimumHeight: 200
        radius: Orvik.radiusPanel
        color: Orvik.kettle
        clip: true

        Text {
            objectName: "emptyText"
            anchors.centerIn: parent
            text: root.spice.search.length === 0 ? qsTr("Anything you copy will be held here.")
                                                 : qsTr("Nothing here matches that.")
            font.pixelSize: Orvik.callout
            color: Orvik.malaiDim
        }
    }

    // Its own scroller, about as tall as the window allows, so only the rows
    // in sight are made. It is one stop of Tab: the arrows move the keyboard's
    // row, and Return, Enter or Space puts its entry back, as a click does.
    ListView {
        id: list
        objectName: "list"
        visible: entries.count > 0
        Layout.fillWidth: true
        implicitHeight: Math.min(contentHeight, Math.max(240, (Window.height > 0 ? Window.height : 600) - 220))
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationWraps: false
        model: entries
        // While the rows scroll, the bar has a gutter of its own beside them.
        readonly property real gutter: list.contentHeight > list.height ? historyBar.width + 2 : 0
        delegate: WoundRow {
            width: list.width - list.gutter
            spice: root.spice
            keyboard: ListView.isCurrentItem && list.activeFocus
        }
        ScrollBar.vertical: ScrollBar {
            id: historyBar
            objectName: "historyBar"
            palette.mid: Orvik.malaiFaint
            palette.dark: Orvik.malaiDim
        }
        // The keyboard comes in on the newest row at the top.
        onActiveFocusChanged: if (list.activeFocus) list.currentIndex = 0
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                if (list.currentItem)
                    root.spice.restore((list.currentItem as WoundRow).wound)
                event.accepted = true
            }
        }
    }
}
