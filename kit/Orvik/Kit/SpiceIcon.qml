import QtQuick
import Orvik.Kit

// A spice's picture in a size × size frame, with a soft shadow below it.
// Dimmed, it is washed out (saturation 0.25) and half transparent; the change
// cross-fades the full-colour picture over the washed one. An id with no
// picture draws nothing but keeps the frame.
Item {
    id: root

    property string spiceId
    property real size: 24
    property bool dimmed: false

    readonly property string picture: root.spiceId.length > 0 && root.size > 0 ? "image://spice/" + root.spiceId : ""
    // The shadow's canvas is larger than the frame by this share on every side.
    readonly property real shadowMargin: 0.2

    implicitWidth: size
    implicitHeight: size

    Item {
        anchors.fill: parent
        opacity: root.dimmed ? 0.5 : 1
        Behavior on opacity {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }

        Image {
            objectName: "shadow"
            x: -root.shadowMargin * root.size
            y: -root.shadowMargin * root.size + 0.06 * root.size
            width: root.size * (1 + 2 * root.shadowMargin)
            height: width
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            source: root.picture.length > 0 ? root.picture + "?shadow=1" : ""
        }

        Image {
            objectName: "washed"
            // Only needed while the full picture is not fully over it.
            visible: root.dimmed || picture.opacity < 1
            anchors.fill: parent
            sourceSize.width: Math.ceil(root.size)
            sourceSize.height: Math.ceil(root.size)
            source: root.picture.length > 0 ? root.picture + "?dimmed=1" : ""
        }

        Image {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            sourceSize.width: Math.ceil(root.size)
            sourceSize.height: Math.ceil(root.size)
            source: root.picture
            opacity: root.dimmed ? 0 : 1
            Behavior on opacity {
                NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
            }
        }
    }
}
