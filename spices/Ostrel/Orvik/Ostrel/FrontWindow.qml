import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Ostrel

// The window in front: its program's icon and name, its title, its size and
// position, and the last seat the spice applied (to whichever window it was).
Card {
    id: root

    required property OstrelSpice spice

    readonly property bool described: root.spice.frontmost !== undefined
    // Undefined fields read as an empty description's while there is none.
    property windowInfo blank
    readonly property windowInfo window: root.described ? root.spice.frontmost : root.blank
    readonly property color accent: root.spice.accent

    radius: 12
    implicitHeight: row.implicitHeight + 30

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 15
        spacing: 14

        AppIcon {
            objectName: "icon"
            visible: root.described
            bundleID: root.window.bundleID
            side: 30
            fallback: "macwindow"
        }

        ColumnLayout {
            visible: root.described
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "app"
                Layout.fillWidth: true
                text: root.window.app
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Orvik.malai
            }
            Text {
                objectName: "title"
                visible: root.window.title !== undefined
                Layout.fillWidth: true
                text: root.window.title !== undefined ? root.window.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11
                color: Orvik.malaiDim
            }
        }

        ColumnLayout {
            visible: root.described
            spacing: 2

            Text {
                objectName: "size"
                Layout.alignment: Qt.AlignRight
                text: qsTr("%1 \u00d7 %2").arg(String(root.window.width)).arg(String(root.window.height))
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 13  // 12.5, rounded up
                color: root.accent
            }
            Text {
                objectName: "position"
                Layout.alignment: Qt.AlignRight
                text: qsTr("at %1, %2").arg(String(root.window.x)).arg(String(root.window.y))
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 11  // 10.5, rounded up
                color: Orvik.malaiFaint
            }
        }

        Rectangle {
            objectName: "seatBadge"
            visible: root.described && root.spice.lastSeat !== undefined
            implicitWidth: badgeText.implicitWidth + 14
            implicitHeight: badgeText.implicitHeight + 6
            radius: height / 2
            color: root.accent

            Text {
                id: badgeText
                objectName: "seatBadgeText"
                anchors.centerIn: parent
                text: root.spice.lastSeat !== undefined ? root.spice.lastSeat.title.toUpperCase() : ""
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                color: Orvik.stall
            }
        }

        Text {
            objectName: "nothingInFront"
            visible: !root.described
            Layout.fillWidth: true
            text: qsTr("Bring a window to the front and Ostrel will describe it here.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Orvik.callout
            color: Orvik.malaiDim
        }
    }
}
