pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Shell

// The popover's content: a section for each steeping spice, in stall order,
// and a footer that stays in reach however many sections there are.
Rectangle {
    id: panel

    required property Stall stall
    required property Updates updates
    required property PopoverActions actions

    implicitWidth: 328
    implicitHeight: 420
    color: Orvik.kettle
    // The popover's own edge: a frameless window needs one to stand off what is behind it.
    border.width: 1
    border.color: Orvik.rim

    component Rule: Rectangle {
        implicitHeight: 1
        color: Orvik.rim
    }

    component PlainAction: Button {
        id: action
        flat: true
        padding: 2
        hoverEnabled: false
        font.pixelSize: Orvik.caption
        background: Item {
            FocusRing {
                shown: action.visualFocus
                itemRadius: 3
            }
        }
        contentItem: Text {
            text: action.text
            font: action.font
            color: Orvik.malaiDim
            opacity: action.down ? 0.6 : 1
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: panel.border.width
        spacing: 0

        Flickable {
            id: sections
            objectName: "sections"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Shown for as long as the sections are taller than the window,
            // so that those below the fold read as there.
            ScrollBar.vertical: ScrollBar {
                objectName: "sectionsBar"
                policy: sections.contentHeight > sections.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                palette.mid: Orvik.malaiFaint
                palette.dark: Orvik.malaiDim
            }

            // Every opening starts at the top, wherever the last one was left.
            Connections {
                target: panel.actions
                function onOpening() {
                    sections.cancelFlick()
                    sections.contentY = 0
                }
            }

            Column {
                id: list
                width: sections.width

                Repeater {
                    model: panel.stall.spices

                    // Positioners, not layouts: in Qt 6.4 a layout stops following
                    // its children when one that a Repeater made changes size while
                    // it is being completed, as a section does when the spice's
                    // view loads; a view that grew later (the clipboard's, with
                    // each copy) then drew over the sections below it.
                    delegate: Column {
                        id: section
                        required property Spice spice
                        objectName: "section-" + spice.id
                        // A resting spice has no section at all, not a hidden one.
                        visible: spice.isEnabled
                        width: list.width

                        Item {
                            width: section.width
                            implicitHeight: 12 + header.implicitHeight + 9

                            RowLayout {
                                id: header
                                x: 14
                                y: 12
                                width: parent.width - 28
                                spacing: 8

                                SpiceIcon {
                                    spiceId: section.spice.id
                                    size: 24
                                }
                                Text {
                                    objectName: "sectionName"
                                    text: section.spice.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12  // 11.5, rounded up as every view rounds half sizes
                                    font.weight: Font.Medium
                                    font.letterSpacing: 0.3
                                    color: Orvik.malaiDim
                                }
                                Item { Layout.fillWidth: true }
                            }
                        }

                        // The spice's own view exists only while the spice steeps.
                        Item {
                            width: section.width
                            implicitHeight: own.height + 12

                            SpiceView {
                                id: own
                                x: 14
                                width: parent.width - 28
                                spice: section.spice
                                view: section.spice.menuSection
                            }
                        }
                        Rule { width: section.width }
                    }
                }

                Text {
                    objectName: "nothingSteeping"
                    visible: panel.stall.steepingCount === 0
                    width: list.width
                    padding: 14
                    text: qsTr("Nothing is steeping.")
                    font.pixelSize: Orvik.callout
                    color: Orvik.malaiDim
                    wrapMode: Text.WordWrap
                }
                Rule {
                    width: list.width
                    visible: panel.stall.steepingCount === 0
                }
            }
        }

        RowLayout {
            objectName: "footer"
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 10

            BrassButton {
                objectName: "openOrvik"
                text: qsTr("Open Orvik")
                onClicked: panel.actions.openDashboard()
            }
            Item { Layout.fillWidth: true }
            PlainAction {
                objectName: "checkForUpdates"
                visible: panel.updates.canCheck
                text: qsTr("Check for updates")
                onClicked: if (panel.updates.canCheck) panel.updates.checkForUpdates()
            }
            PlainAction {
                objectName: "quit"
                text: qsTr("Quit")
                onClicked: panel.actions.quit()
            }
        }
    }
}
