import QtQuick
import Orvik.Kit
import Orvik.Pellow

// The last minute of processor load on a plain card.
Counter {
    id: root

    property var history: []

    raised: false

    Item {
        width: root.width
        height: root.height

        LineTrace {
            objectName: "plot"
            anchors.fill: parent
            anchors.margins: 10
            values: root.history.map(reading => reading.cpu)
            capacity: 60  // a minute of readings spans the width
            rise: 0.9
            lineWidth: 1.5
            fillOpacity: 0.28
            color: Orvik.brass
        }
    }
}
