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

        TracePlot {
            objectName: "plot"
            anchors.fill: parent
            anchors.margins: 10
            history: root.history
            color: Orvik.brass
        }
    }
}
