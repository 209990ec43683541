import QtQuick
import Orvik.Kit
import Orvik.Hesk

// The charge as a ring 124 across, rust red below 15 %, with the percentage
// upright in the centre.
Item {
    id: root

    required property charge charge
    property color accent: Orvik.brass

    implicitWidth: 124
    implicitHeight: 124

    ArcGauge {
        id: arc
        objectName: "arc"
        // The stroke is centred on the circle inscribed in the 124-point square.
        anchors.fill: parent
        anchors.margins: -arc.lineWidth / 2
        // A full circle from the top, clockwise.
        start: 0
        span: 360
        lineWidth: 11
        trackColor: Orvik.rim
        valueColor: root.charge.percent < 0.15 ? Hesk.rust : root.accent
        fraction: root.charge.percent
        Behavior on fraction {
            NumberAnimation { duration: Pour.steep; easing.type: Easing.Linear }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 1

        Text {
            objectName: "percent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Hesk.percent(root.charge.percent)
            textFormat: Text.PlainText
            font.family: Orvik.monospace
            font.pixelSize: 30
            color: Orvik.malai
        }
        Text {
            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.charge.isCharging ? qsTr("charging") : qsTr("%")
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Orvik.malaiDim
        }
    }
}
