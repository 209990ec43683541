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
        Layout.fillWidth: true
        implicitHeight: 1
        color: Orvik.rim
    }

    component PlainAction: Button {
        id: action
        flat: true
        padding: 2
        hoverEnabled: false
        font.pixelSize: Orvik.caption
        background: Item {}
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
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: list
                width: sections.width
                spacing: 0

                Repeater {
                    model: panel.stall.spices

                    delegate: ColumnLayout {
                        id: section
                        required property Spice spice
                        objectName: "section-" + spice.id
                        // A resting spice has no section at all, not a hidden one.
                        visible: spice.isEnabled
                        Layout.fillWidth: true
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 14
                            Layout.rightMargin: 14
                            Layout.topMargin: 12
                            Layout.bottomMargin: 9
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

                        // The spice's own view exists only while the spice steeps.
                        SpiceView {
                            Layout.fillWidth: true
                            Layout.leftMargin: 14
                            Layout.rightMargin: 14
                            Layout.bottomMargin: 12
                            spice: section.spice
                            view: section.spice.menuSection
                        }
                        Rule {}
                    }
                }

                Text {
                    objectName: "nothingSteeping"
                    visible: panel.stall.steepingCount === 0
                    Layout.fillWidth: true
                    Layout.margins: 14
                    text: qsTr("Nothing is steeping.")
                    font.pixelSize: Orvik.callout
                    color: Orvik.malaiDim
                    wrapMode: Text.WordWrap
                }
                Rule { visible: panel.stall.steepingCount === 0 }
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
