import QtQuick
import Orvik.Kit
import Orvik.Nerrin

// A program's icon, found by its identifier, fitted to an 18-point square; the
// dashed app symbol where the desktop has none.
Item {
    id: root

    required property string bundleID

    implicitWidth: 18
    implicitHeight: 18

    Image {
        objectName: "image"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 18
        sourceSize.height: 18
        // Looked up afresh whenever it is drawn: an app installed since shows its own icon.
        cache: false
        source: Nerrin.iconSource(root.bundleID, Orvik.malaiFaint)
    }
}
