pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Shell

// The sidebar: the mark, every spice grouped by wave, and the steeping count.
Rectangle {
    id: root

    required property Stall stall

    color: Orvik.kettle

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Masthead {
            Layout.fillWidth: true
        }

        Flickable {
            id: scroller
            objectName: "spiceListScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: groups.height + 12
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                palette.mid: Orvik.malaiFaint
                palette.dark: Orvik.malaiDim
            }

            Column {
                id: groups
                x: 10
                width: scroller.width - 20
                spacing: 3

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
                            }
                        }
                    }
                }
            }
        }

        Counterfoil {
            objectName: "counterfoil"
            Layout.fillWidth: true
            stall: root.stall
        }
    }
}
