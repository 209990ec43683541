pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Platform
// The kit has a drop-down of the same name as this module's Picker.
import Orvik.Kit as Kit
import Orvik.Nerrin

// The focus spice's pane: the running session or the next one's setup, the
// keep-out list as chips with "Add an app" and its picker, and what Nerrin
// does and does not do.
Item {
    id: root

    required property NerrinSpice spice
    // Whether the picker shows.
    property bool picking: false
    // The scroller the pane lies in, if any: the chips it does not show are not made.
    property Flickable scroller: null

    readonly property bool running: root.spice.session !== undefined
    property session idle
    readonly property session current: root.running ? root.spice.session : root.idle

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.implicitHeight

    function findScroller() {
        let item = root.parent
        while (item && !(item instanceof Flickable)) item = item.parent
        root.scroller = item
        chips.place()
    }
    Component.onCompleted: root.findScroller()
    onParentChanged: root.findScroller()

    ColumnLayout {
        id: stack
        width: root.width
        spacing: 18

        // Each made only while it shows (a Loader cannot make this file's
        // bound components in Qt 6.4): Running from the start of a session to
        // its end, Setup otherwise.
        Repeater {
            model: root.running ? 1 : 0
            delegate: Running {
                objectName: "running"
                Layout.fillWidth: true
                session: root.current
                accent: root.spice.accent
                onStop: root.spice.endSession(false)
            }
        }
        Repeater {
            model: root.running ? 0 : 1
            delegate: Setup {
                objectName: "setup"
                Layout.fillWidth: true
                spice: root.spice
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 9

            RowLayout {
                Layout.fillWidth: true

                Text {
                    text: qsTr("KEPT OUT OF THE WAY")
                    font.pixelSize: 10  // 9.5, rounded up
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: Kit.Orvik.malaiFaint
                }
                Item { Layout.fillWidth: true }
                Kit.QuietButton {
                    id: add
                    objectName: "addApp"
                    text: qsTr("Add an app")
                    onClicked: root.picking = !root.picking

                    Popup {
                        id: popover
                        objectName: "popover"
                        // Below the button, centred on it, kept inside the window.
                        x: (add.width - popover.width) / 2
                        y: add.height + 6
                        margins: 8
                        padding: 1
                        // Escape reaches it.
                        focus: true
                        visible: root.picking
                        // A press on the button is the button's own: it closes the picker by toggling.
                        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                        onClosed: root.picking = false
                        background: Rectangle {
                            radius: Kit.Orvik.radiusControl
                            color: Kit.Orvik.kettle
                            border.width: 1
                            border.color: Kit.Orvik.rim
                        }
                        // Made afresh at each opening, so it offers what runs now.
                        contentItem: Column {
                            Repeater {
                                model: popover.visible ? 1 : 0
                                delegate: Picker {
                                    objectName: "picker"
                                    spice: root.spice
                                    onDone: root.picking = false
                                }
                            }
                        }
                    }
                }
            }

            Kit.Card {
                objectName: "emptyList"
                visible: root.spice.blocked.count === 0
                Layout.fillWidth: true
                implicitHeight: emptyText.implicitHeight + 32

                Text {
                    id: emptyText
                    anchors.fill: parent
                    anchors.margins: 16
                    text: qsTr("Nothing on the list yet. Add the apps you want kept away while you work.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Kit.Orvik.callout
                    color: Kit.Orvik.malaiDim
                }
            }

            // As many columns of at least 180 as fit, 8 apart, sharing the
            // width. The list may be long: the grid is as tall as all its rows,
            // but only the rows the pane's scroller shows are made.
            Item {
                id: chips
                objectName: "chips"

                readonly property real spacing: 8
                readonly property int columns: Math.max(1, Math.floor((chips.width + chips.spacing) / (180 + chips.spacing)))
                readonly property real chipWidth: (chips.width - (chips.columns - 1) * chips.spacing) / chips.columns
                // Every chip has one line of text, so one height.
                readonly property real chipHeight: Math.max(18, probe.implicitHeight) + 16
                readonly property int rows: Math.ceil(root.spice.blocked.count / chips.columns)
                // Where the grid starts in the scroller's content, and the part
                // of it on screen, in its own coordinates.
                property real offset: 0
                readonly property real shownTop: root.scroller ? chips.clamped(root.scroller.contentY - chips.offset) : 0
                readonly property real shownBottom: root.scroller
                    ? chips.clamped(root.scroller.contentY + root.scroller.height - chips.offset) : chips.height

                function clamped(v) { return Math.max(0, Math.min(chips.height, v)) }
                function place() {
                    chips.offset = root.scroller ? chips.mapToItem(root.scroller.contentItem, 0, 0).y : 0
                }
                onYChanged: chips.place()
                Component.onCompleted: chips.place()
                // Whatever above the grid changes size changes the scroller's content.
                Connections {
                    target: root.scroller
                    function onContentHeightChanged() { chips.place() }
                }

                visible: root.spice.blocked.count > 0
                Layout.fillWidth: true
                Layout.preferredWidth: 0  // the width is the pane's, never the chips'
                implicitHeight: chips.rows > 0 ? chips.rows * (chips.chipHeight + chips.spacing) - chips.spacing : 0

                Text {
                    id: probe
                    visible: false
                    text: "Xg"
                    font.pixelSize: Kit.Orvik.body
                }

                GridView {
                    id: grid
                    objectName: "chipGrid"
                    // A window onto the grid's shown rows: it stands where they
                    // are and looks at them, so its own scrolling never shows.
                    y: chips.shownTop
                    width: chips.width + chips.spacing + 1  // a hair more, so rounding never drops a column
                    height: chips.shownBottom - chips.shownTop
                    interactive: false
                    cellWidth: chips.chipWidth + chips.spacing
                    cellHeight: chips.chipHeight + chips.spacing
                    model: root.spice.blocked
                    onYChanged: grid.contentY = grid.y
                    // The view puts itself back at its start when its rows are reset.
                    onContentYChanged: if (grid.contentY !== grid.y) grid.contentY = grid.y

                    delegate: Kit.Card {
                        id: chip

                        required property blocked entry

                        objectName: "chip-" + chip.entry.bundleID
                        width: chips.chipWidth
                        height: chips.chipHeight
                        radius: 8

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 11
                            anchors.rightMargin: 11
                            anchors.topMargin: 8
                            anchors.bottomMargin: 8
                            spacing: 9

                            Kit.AppIcon { bundleID: chip.entry.bundleID }
                            Text {
                                objectName: "name"
                                Layout.fillWidth: true
                                text: chip.entry.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Kit.Orvik.body
                                color: Kit.Orvik.malai
                            }
                            AbstractButton {
                                objectName: "remove"
                                hoverEnabled: false
                                onClicked: root.spice.unblock(chip.entry)
                                contentItem: Kit.Symbol {
                                    name: "xmark"
                                    size: 10
                                    color: Kit.Orvik.malaiFaint
                                }
                                background: Item {}
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "footer"
            Layout.fillWidth: true
            text: qsTr("Nerrin hides apps rather than quitting them, so nothing you were working on is lost.") + " "
                  + PlatformWords.websiteBlocking
            wrapMode: Text.WordWrap
            font.pixelSize: Kit.Orvik.caption
            color: Kit.Orvik.malaiFaint
        }
    }
}
