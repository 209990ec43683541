import QtQuick
import Orvik.Kit

// A program's icon, found by its desktop-entry id, fitted to a `side` square;
// the kit's symbol `fallback` in `tint` where the desktop has none (an empty
// or invalid id included: the desktop refuses those).
Item {
    id: root

    required property string bundleID
    property int side: 18
    property string fallback: "app.dashed"
    property color tint: Orvik.malaiFaint

    implicitWidth: root.side
    implicitHeight: root.side

    Image {
        objectName: "image"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: root.side
        sourceSize.height: root.side
        // Looked up afresh whenever it is drawn: an app installed since shows its own icon.
        cache: false
        // The id comes from other programs and stored lists: encoded whole, it
        // can only ever name an icon.
        source: "image://appicon/" + encodeURIComponent(root.bundleID) + "?fallback="
                + encodeURIComponent(root.fallback) + "&color=" + encodeURIComponent(root.tint.toString())
    }
}
