import QtQuick
import Orvik.Kit

// The card a block of a panel stands on. The card takes its content's size and
// adds no padding; the content is clipped to the rounded edge.
Item {
    id: root

    property bool raised: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: Orvik.radiusPanel
        color: root.raised ? Orvik.kettleHi : Orvik.kettle
        border.width: 1
        border.color: Orvik.rim
    }

    // The content keeps its input and layout here; only its picture is drawn
    // by the clip below.
    Item {
        id: holder
        anchors.fill: parent
    }

    ShaderEffectSource {
        id: capture
        width: 0
        height: 0
        sourceItem: holder
        hideSource: true
        // Drawn through image nodes, the capture must be upright: the software
        // renderer flips the picture itself, the others only their coordinates.
        textureMirroring: capture.GraphicsInfo.api === GraphicsInfo.Software
                          ? ShaderEffectSource.NoMirroring : ShaderEffectSource.MirrorVertically
    }

    RoundedClip {
        anchors.fill: parent
        source: capture
        radius: Orvik.radiusPanel
    }
}
