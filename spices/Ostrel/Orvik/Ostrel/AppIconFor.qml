import QtQuick
import Orvik.Kit

// A program's icon by its desktop-entry id, 30 × 30; the window symbol where
// the desktop has none (an empty id included).
Item {
    id: root

    property string bundleID

    implicitWidth: 30
    implicitHeight: 30

    Image {
        objectName: "image"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 30
        sourceSize.height: 30
        // The icon theme belongs to the GUI thread.
        asynchronous: false
        source: "image://appicon/" + encodeURIComponent(root.bundleID) + "?fallback=macwindow&color="
                + encodeURIComponent(Orvik.malaiFaint.toString())
    }
}
