import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Platform
import Orvik.Drummet

// The clean-up's line in the popover: a way to scan while there are no
// findings (a scan under way too: it empties them), else how many there are
// and what they weigh together, chosen or not.
Item {
    id: root

    required property DrummetSpice spice

    readonly property int count: root.spice.findings.count

    implicitWidth: root.count === 0 ? scanLink.implicitWidth : summary.implicitWidth
    implicitHeight: root.count === 0 ? scanLink.implicitHeight : summary.implicitHeight

    AbstractButton {
        id: scanLink
        objectName: "scanButton"
        visible: root.count === 0
        hoverEnabled: false
        padding: 0
        contentItem: Text {
            text: PlatformWords.scanHome
            textFormat: Text.PlainText
            font.pixelSize: Orvik.caption
            color: Orvik.malaiDim
        }
        onClicked: root.spice.scan()
    }

    Row {
        id: summary
        visible: root.count > 0
        spacing: 6

        Text {
            objectName: "count"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("%1 findings").arg(root.count)
            textFormat: Text.PlainText
            font.pixelSize: Orvik.caption
            color: Orvik.malaiDim
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u00b7"
            color: Orvik.malaiFaint
        }
        Text {
            objectName: "total"
            anchors.verticalCenter: parent.verticalCenter
            text: Drummet.asSize(root.spice.totalBytes)
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 12  // 11.5
            color: root.spice.accent
        }
    }
}
