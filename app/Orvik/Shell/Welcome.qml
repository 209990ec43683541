import QtQuick
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Shell

// The first page: the glass pours full as the page comes on screen, above the
// name, the tagline and the motto. Made afresh each time, so it pours again.
Item {
    id: root

    property bool poured: false
    // The page is in a window that is on screen: a window made hidden and
    // shown later still pours in front of the user.
    readonly property bool onScreen: root.Window.visibility !== Window.Hidden
    // The window may come while the page is still being built, when the
    // Behavior would not animate yet.
    property bool built: false

    // The glass's fill fraction, following `poured` along the page's own curve.
    property real pour: root.poured ? 1 : 0
    readonly property alias pourAnimation: pourAnimation

    function pourIfOnScreen() {
        if (root.built && root.onScreen)
            root.poured = true
    }

    Behavior on pour {
        NumberAnimation {
            id: pourAnimation
            duration: 1100
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0.7, 0.3, 1.0, 1.0, 1.0]
        }
    }

    onOnScreenChanged: root.pourIfOnScreen()
    Component.onCompleted: {
        root.built = true
        root.pourIfOnScreen()
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0

        SteamingGlass {
            objectName: "glass"
            pour: root.pour
            Layout.preferredWidth: 132
            Layout.preferredHeight: 156
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("Orvik")
            textFormat: Text.PlainText
            font.pixelSize: 44
            color: Orvik.malai
            Layout.topMargin: 22
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("dus masale, ek pyaali")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.italic: true
            color: Orvik.brass
            Layout.topMargin: 2
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("Ten spices. One cup.")
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Orvik.malaiDim
            Layout.topMargin: 14
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
