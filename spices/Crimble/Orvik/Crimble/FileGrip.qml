import QtQuick
import Orvik.Crimble

// What a parked file's tile or cell does under the pointer: dragged, it
// offers the file to where it is dropped, as a copy, and stays on the shelf;
// a double click shows it in the file manager. Fills the item it is put in.
Item {
    id: root

    required property staged item
    required property CrimbleSpice spice
    // What the drag shows under the pointer; none draws the pointer alone.
    property Item picture

    property var grabbed

    objectName: "grip"
    anchors.fill: parent

    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.proposedAction: Qt.CopyAction
    Drag.mimeData: root.item.offer
    Drag.imageSource: root.grabbed ? root.grabbed.url : ""

    DragHandler {
        target: null
        // Started here, not bound: the drag runs to its end inside the start
        // and then ends itself, which a binding on Drag.active would take for
        // a loop.
        onActiveChanged: {
            if (active)
                root.Drag.active = true
        }
    }
    TapHandler {
        onDoubleTapped: root.spice.reveal(root.item)
    }
    HoverHandler {
        // The drag's picture is taken once the pointer first comes near.
        onHoveredChanged: {
            if (hovered && !root.grabbed && root.picture)
                root.picture.grabToImage(result => root.grabbed = result)
        }
    }
}
