pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Shell

// The sidebar: the mark, every spice grouped by wave, and the steeping count.
// The list is one stop of the Tab key: the arrows move the keyboard's row,
// and Return or Space selects its spice. Rows that do not fit scroll, the
// selected one is kept in view, and a cut edge fades into the ground.
Rectangle {
    id: root

    required property Stall stall

    // The id of the row the keyboard is on.
    property string cursor: ""
    readonly property bool keyboardOn: scroller.activeFocus
    // How far a cut edge fades.
    readonly property real fade: 24

    // The listed ids, top to bottom.
    function order(): list<string> {
        const ids = []
        for (const wave of Waves.all) {
            const members = root.stall.wave(wave)
            for (let i = 0; i < members.count; ++i)
                ids.push(members.at(i).id)
        }
        return ids
    }

    function rowFor(id: string): Item {
        for (let g = 0; g < groups.children.length; ++g) {
            const group = groups.children[g]
            for (let r = 0; r < group.children.length; ++r) {
                if (group.children[r].objectName === "row-" + id)
                    return group.children[r]
            }
        }
        return null
    }

    // Scrolls just enough to show the row of `id` clear of the fades.
    function reveal(id: string) {
        const row = root.rowFor(id)
        if (!row || scroller.height <= 0)
            return
        const top = row.mapToItem(groups, 0, 0).y - root.fade
        const bottom = row.mapToItem(groups, 0, 0).y + row.height + root.fade
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height))
    }

    function moveCursor(step: int) {
        const ids = root.order()
        const at = ids.indexOf(root.cursor)
        const next = Math.max(0, Math.min(ids.length - 1, at + step))
        if (ids.length > 0)
            root.cursor = ids[next]
    }

    onCursorChanged: root.reveal(root.cursor)

    Connections {
        target: root.stall
        function onSelectionChanged() { root.reveal(root.stall.selection) }
    }

    color: Orvik.kettle

    // From the ground at the cut edge to clear.
    component EdgeFade: Rectangle {
        id: edge
        required property bool atTop
        required property bool shown
        opacity: edge.shown ? 1 : 0
        visible: opacity > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Orvik.kettle.r, Orvik.kettle.g, Orvik.kettle.b, edge.atTop ? 1 : 0) }
            GradientStop { position: 1; color: Qt.rgba(Orvik.kettle.r, Orvik.kettle.g, Orvik.kettle.b, edge.atTop ? 0 : 1) }
        }
        Behavior on opacity {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Masthead {
            Layout.fillWidth: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: scroller
                objectName: "spiceListScroller"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: groups.height + 12
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Spices")
                ScrollBar.vertical: ScrollBar {
                    palette.mid: Orvik.malaiFaint
                    palette.dark: Orvik.malaiDim
                }

                // The keyboard comes in on the selected row, or the first.
                onActiveFocusChanged: {
                    if (!scroller.activeFocus)
                        return
                    const ids = root.order()
                    if (!ids.includes(root.cursor))
                        root.cursor = ids.includes(root.stall.selection) ? root.stall.selection : (ids[0] ?? "")
                    root.reveal(root.cursor)
                }
                onHeightChanged: root.reveal(root.stall.selection)

                Keys.onUpPressed: root.moveCursor(-1)
                Keys.onDownPressed: root.moveCursor(1)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        if (root.cursor.length > 0)
                            root.stall.selection = root.cursor
                        event.accepted = true
                    }
                }

                Column {
                    id: groups
                    x: 10
                    width: scroller.width - 20
                    spacing: 3

                    // The selection is shown once the rows first stand in place.
                    property bool placed: false
                    onHeightChanged: if (!groups.placed && groups.height > 0) {
                        groups.placed = true
                        root.reveal(root.stall.selection)
                    }

                    Repeater {
                        model: Waves.all

                        // One wave: its header and rows, or nothing when no spice
                        // of the stall belongs to it.
                        Column {
                            id: group
                            required property int modelData
                            readonly property SpiceModel members: root.stall.wave(group.modelData)

                            objectName: "wave-" + group.modelData
                            width: groups.width
                            spacing: 3
                            visible: group.members.count > 0

                            WaveHeader {
                                width: group.width
                                wave: group.modelData
                                count: group.members.count
                            }

                            Repeater {
                                model: group.members

                                SpiceRow {
                                    objectName: "row-" + spice.id
                                    width: group.width
                                    stall: root.stall
                                    selected: root.stall.selection === spice.id
                                    keyboard: root.keyboardOn && root.cursor === spice.id
                                    onTapped: root.cursor = spice.id
                                }
                            }
                        }
                    }
                }
            }

            // The cut edges fade into the ground: rows run on past them.
            EdgeFade {
                objectName: "topFade"
                width: scroller.width
                height: root.fade
                atTop: true
                shown: scroller.contentY > 0
            }
            EdgeFade {
                objectName: "bottomFade"
                y: scroller.height - height
                width: scroller.width
                height: root.fade
                atTop: false
                shown: scroller.contentY + scroller.height < scroller.contentHeight - 1
            }
        }

        Counterfoil {
            objectName: "counterfoil"
            Layout.fillWidth: true
            stall: root.stall
        }
    }
}
