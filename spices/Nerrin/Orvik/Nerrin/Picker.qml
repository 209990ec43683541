pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit
import Orvik.Nerrin

// The running programs that are not on the list yet, by name; choosing one
// puts it on the list and says `done`. Worked out afresh each time it is made.
Rectangle {
    id: root

    required property NerrinSpice spice
    readonly property var candidates: root.spice.runningApps()

    signal done()

    implicitWidth: 250
    implicitHeight: 300
    color: Orvik.kettle

    Text {
        objectName: "nothingToAdd"
        visible: root.candidates.length === 0
        x: 6
        y: 6
        width: root.width - 12
        padding: 12
        text: qsTr("Everything running is already on the list.")
        wrapMode: Text.WordWrap
        font.pixelSize: Orvik.caption
        color: Orvik.malaiDim
    }

    // Only the rows in sight are made.
    ListView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        topMargin: 6
        bottomMargin: 6
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.candidates
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight + scroller.topMargin + scroller.bottomMargin > scroller.height
                    ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: AbstractButton {
            id: row

            required property blocked modelData

            objectName: "candidate-" + row.modelData.bundleID
            x: 6
            width: scroller.width - 12
            leftPadding: 11
            rightPadding: 11
            topPadding: 7
            bottomPadding: 7
            hoverEnabled: false
            onClicked: {
                root.spice.block(row.modelData)
                root.done()
            }

            contentItem: Row {
                spacing: 9

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    bundleID: row.modelData.bundleID
                }
                Text {
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.availableWidth - 18 - 9
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Orvik.body
                    color: Orvik.malai
                }
            }
            // The whole row takes the click, its padding included.
            background: Item {}
        }
    }
}
