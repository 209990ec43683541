pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Shell

// The last page: every spice of the stall with a switch that acts at once.
// Ten rows do not fit the window, so the page scrolls, and a switch that takes
// the keyboard focus is scrolled into view.
Item {
    id: root

    required property Stall stall
    // Which way the hint's arrow points to the tray icon (OnboardingActions.TrayDirection).
    property int trayDirection: OnboardingActions.Unknown
    // False while no tray shows Orvik's icons: the hint then says so.
    property bool trayFound: true
    readonly property alias scroller: scroller

    // Scrolls just enough to show `item`, a descendant of the page's column.
    function reveal(item: Item) {
        const top = item.mapToItem(column, 0, 0).y + column.y
        const bottom = top + item.height
        if (top - 12 < scroller.contentY)
            scroller.contentY = Math.max(0, top - 12)
        else if (bottom + 12 > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom + 12 - scroller.height)
    }

    component SpiceRow: Card {
        id: row

        required property Spice spice
        required property Stall stall
        readonly property alias toggle: toggle

        // Its switch has taken the keyboard focus.
        signal focusTaken()

        implicitHeight: rowContent.implicitHeight + 22
        radius: Orvik.radiusControl

        RowLayout {
            id: rowContent
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 11
            anchors.bottomMargin: 11
            spacing: 14

            SpiceIcon {
                spiceId: row.spice.id
                size: 42
                dimmed: !row.spice.isEnabled
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                Text {
                    text: row.spice.name
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    color: Orvik.malai
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "summary." + row.spice.id
                    text: row.spice.summary
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Orvik.malaiDim
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            Switch {
                id: toggle
                objectName: "switch." + row.spice.id
                checked: row.spice.isEnabled
                padding: 0
                Accessible.name: row.spice.name
                onToggled: row.stall.setEnabled(toggle.checked, row.spice)
                onActiveFocusChanged: if (toggle.activeFocus) row.focusTaken()

                indicator: Rectangle {
                    implicitWidth: 38
                    implicitHeight: 22
                    radius: height / 2
                    color: toggle.checked ? row.spice.accent : Orvik.kettleHi
                    border.width: 1
                    border.color: toggle.checked ? row.spice.accent : Orvik.rim
                    Behavior on color {
                        ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                    }
                    FocusRing {
                        shown: toggle.visualFocus
                        itemRadius: parent.radius
                    }

                    Rectangle {
                        width: 18
                        height: 18
                        radius: 9
                        y: 2
                        x: toggle.checked ? parent.width - width - 2 : 2
                        color: Orvik.malai
                        Behavior on x {
                            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                        }
                    }
                }
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 92
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Always shown while the list is taller than the page, so it reads as
        // scrollable, and not at all while everything fits.
        ScrollBar.vertical: ScrollBar {
            id: bar
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            padding: 3
            contentItem: Rectangle {
                objectName: "scrollHandle"
                implicitWidth: 6
                radius: 3
                color: bar.pressed ? Orvik.malaiDim : Orvik.malaiFaint
                opacity: 0.6
            }
        }

        ColumnLayout {
            id: column
            x: 46
            y: 46
            width: scroller.width - 92
            spacing: 20

            Header {
                title: qsTr("What goes in the cup?")
                sub: qsTr("All four are on. Turn off anything you do not want; you can change this any time.")
                Layout.fillWidth: true
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true

                Repeater {
                    model: root.stall.spices
                    delegate: SpiceRow {
                        id: spiceRow
                        stall: root.stall
                        Layout.fillWidth: true
                        onFocusTaken: root.reveal(spiceRow)
                    }
                }
            }

            RowLayout {
                objectName: "hint"
                spacing: 9
                Layout.topMargin: 2
                Layout.fillWidth: true

                // Towards the tray, or none while its place is unknown.
                Symbol {
                    objectName: "hintArrow"
                    visible: root.trayFound && root.trayDirection !== OnboardingActions.Unknown
                    name: "arrow.up"
                    rotation: root.trayDirection === OnboardingActions.Down ? 180 : 0
                    size: 12
                    color: Orvik.brass
                }

                Text {
                    objectName: "hintText"
                    text: root.trayFound ? PlatformWords.trayHint : PlatformWords.noTray
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    font.pixelSize: 13
                    color: Orvik.malaiDim
                }
            }
        }
    }
}
