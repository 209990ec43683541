import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform

// The second page: one process, ten utilities, and why that costs nothing.
Item {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 46
        spacing: 26

        Header {
            title: qsTr("One app, not ten.")
            sub: qsTr("Orvik is a single native process holding ten small utilities.")
            Layout.fillWidth: true
        }

        ColumnLayout {
            spacing: 18
            Layout.fillWidth: true

            Point {
                objectName: "point"
                icon: "vantor"
                title: qsTr("Switch on only what you want")
                detail: qsTr("A spice that is off holds no timers and no observers. It costs you nothing.")
                Layout.fillWidth: true
            }

            Point {
                objectName: "point"
                icon: "pellow"
                title: qsTr("Everything on one counter")
                detail: PlatformWords.oneTrayIcon
                Layout.fillWidth: true
            }
        }

        Item { Layout.fillHeight: true }
    }
}
