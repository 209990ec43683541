import QtQuick
import Orvik.Kit
import Orvik.Hesk

// Two hours of charge on a plain card: a heading with the count of readings
// over the trace.
Counter {
    id: root

    property var history: []
    property color accent: Orvik.brass

    raised: false

    Item {
        width: root.width
        height: root.height

        Item {
            id: heading
            x: 12
            y: 12
            width: parent.width - 24
            height: Math.max(title.implicitHeight, count.implicitHeight)

            Text {
                id: title
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("CHARGE \u00b7 LAST TWO HOURS")
                textFormat: Text.PlainText
                font.pixelSize: 10  // 9.5, rounded up as every view rounds half sizes
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
                color: Orvik.malaiFaint
            }
            Text {
                id: count
                objectName: "count"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1 samples").arg(root.history.length)
                textFormat: Text.PlainText
                font.family: Orvik.monospace
                font.pixelSize: 10
                color: Orvik.malaiFaint
            }
        }

        LineTrace {
            objectName: "canvas"
            x: 12
            y: heading.y + heading.height + 8
            width: parent.width - 24
            height: Math.max(0, parent.height - 12 - y)
            // A charge above full draws as full.
            values: root.history.map(reading => reading.percent)
            capacity: 240  // two hours of readings span the width
            rise: 0.92
            lineWidth: 1.6
            fillOpacity: 0.3
            color: root.accent
        }
    }
}
