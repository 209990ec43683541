import QtQuick
import Orvik.Kit
import Orvik.Pellow

// A 270° dial with its percentage upright in the centre, and a caption below.
Column {
    id: root

    property real fraction: 0
    property string label

    spacing: 8

    Item {
        width: 84
        height: 84
        anchors.horizontalCenter: parent.horizontalCenter

        ArcGauge {
            id: dial
            objectName: "dial"
            // The stroke is centred on the circle inscribed in the 84-point square.
            anchors.fill: parent
            anchors.margins: -dial.lineWidth / 2
            // 270°, from the lower left over the top, the gap at the bottom.
            start: -135
            span: 270
            lineWidth: 6
            trackColor: Orvik.rim
            valueColor: Orvik.brass
            fraction: root.fraction
            Behavior on fraction {
                NumberAnimation { duration: Pour.steep; easing.type: Easing.Linear }
            }
        }

        Reading {
            objectName: "percent"
            anchors.centerIn: parent
            value: Figures.percent(root.fraction)
            unit: qsTr("%")
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: Orvik.caption
        color: Orvik.malaiDim
    }
}
