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

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: scroller.width
            padding: 6
            spacing: 2

            Text {
                objectName: "nothingToAdd"
                visible: root.candidates.length === 0
                width: column.width - column.padding * 2
                padding: 12
                text: qsTr("Everything running is already on the list.")
                wrapMode: Text.WordWrap
                font.pixelSize: Orvik.caption
                color: Orvik.malaiDim
            }

            Repeater {
                model: root.candidates

                delegate: AbstractButton {
                    id: row

                    required property blocked modelData

                    objectName: "candidate-" + row.modelData.bundleID
                    width: column.width - column.padding * 2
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
    }
}
