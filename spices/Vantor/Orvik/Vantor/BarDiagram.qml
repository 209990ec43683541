import QtQuick
import QtQuick.Layouts
import Orvik.Kit

// A miniature bar: four hidden icons, the divider, three icons that always
// stay and a clock, in either state of the divider, with a legend below.
Card {
    id: root

    required property bool collapsed
    required property color accent

    implicitWidth: column.implicitWidth + 30
    implicitHeight: column.implicitHeight + 30

    component Icon: Rectangle {
        implicitWidth: 15
        implicitHeight: 15
        radius: 3
        color: Orvik.malaiFaint
        opacity: 0.5
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 15
        spacing: 7

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            implicitWidth: bar.implicitWidth
            radius: Orvik.radiusControl
            color: Orvik.stall
            border.color: Orvik.rim
            border.width: 1

            RowLayout {
                id: bar
                anchors.fill: parent
                spacing: 0

                Item {
                    id: hiddenGroup
                    objectName: "hiddenGroup"
                    Layout.preferredWidth: root.collapsed ? 0 : hiddenIcons.implicitWidth + 22
                    Layout.fillHeight: true
                    opacity: root.collapsed ? 0.35 : 1
                    clip: true
                    Behavior on Layout.preferredWidth { Settle {} }
                    Behavior on opacity { Settle {} }

                    // The icons' own opacity, given to the row since they do not overlap.
                    Row {
                        id: hiddenIcons
                        objectName: "hiddenIcons"
                        x: 11
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 7
                        opacity: root.collapsed ? 0.18 : 0.5
                        Behavior on opacity { Settle {} }
                        Repeater {
                            model: 4
                            Icon { opacity: 1 }
                        }
                    }
                }

                Item {
                    Layout.preferredWidth: 30
                    Layout.fillHeight: true
                    Symbol {
                        objectName: "dividerChevrons"
                        anchors.centerIn: parent
                        name: root.collapsed ? "chevron.left.2" : "chevron.right.2"
                        size: 12
                        color: root.accent
                    }
                }

                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    color: Orvik.rim
                }

                Row {
                    objectName: "visibleGroup"
                    leftPadding: 11
                    rightPadding: 11
                    spacing: 7
                    Repeater {
                        model: 3
                        Icon { anchors.verticalCenter: parent.verticalCenter }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("14:32")
                        font.family: Orvik.monospace
                        font.pixelSize: 11
                        color: Orvik.malaiDim
                    }
                }

                Item { Layout.fillWidth: true }
            }
        }

        Row {
            Layout.fillWidth: true
            Text {
                objectName: "legendState"
                width: 96
                text: root.collapsed ? qsTr("hidden") : qsTr("showing")
                font.pixelSize: 10
                color: Orvik.malaiFaint
            }
            Text {
                width: 62
                text: qsTr("divider")
                font.pixelSize: 10
                color: Orvik.malaiFaint
            }
            Text {
                text: qsTr("always visible")
                font.pixelSize: 10
                color: Orvik.malaiFaint
            }
        }
    }

    component Settle: NumberAnimation {
        duration: Pour.pour
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Pour.curve
    }
}
