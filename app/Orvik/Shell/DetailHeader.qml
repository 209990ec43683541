import QtQuick
import QtQuick.Layouts
import Orvik.Kit

// The selected spice's title block: big picture, name and role, summary, and
// the switch that puts it in the cup or takes it out.
RowLayout {
    id: root

    required property Spice spice
    required property Stall stall

    spacing: 18

    SpiceIcon {
        objectName: "detailIcon"
        Layout.alignment: Qt.AlignVCenter
        spiceId: root.spice.id
        size: 88
        dimmed: !root.spice.isEnabled
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 5

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            // The name's one-line width: it wraps only when the pane is narrower.
            TextMetrics {
                id: nameLine
                font: name.font
                text: name.text
            }

            Text {
                id: name
                objectName: "detailName"
                Layout.fillWidth: true
                // A pixel or two more than the advance: the laid-out line can be a
                // hair wider, and a name that fits must never break ("Hes/k").
                Layout.maximumWidth: Math.ceil(nameLine.advanceWidth) + 2
                text: root.spice.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 28
                color: Orvik.malai
            }

            Rectangle {
                id: capsule
                objectName: "roleCapsule"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: roleText.implicitWidth + 14
                implicitHeight: roleText.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(root.spice.accent.r, root.spice.accent.g, root.spice.accent.b, 0.16)

                Text {
                    id: roleText
                    anchors.centerIn: parent
                    text: root.spice.role.toUpperCase()
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.8
                    color: root.spice.accent
                }
            }
        }

        Text {
            objectName: "detailSummary"
            Layout.fillWidth: true
            text: root.spice.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Orvik.callout
            color: Orvik.malaiDim
        }
    }

    SteepSwitch {
        id: toggle
        objectName: "steepSwitch"
        Layout.alignment: Qt.AlignVCenter
        // The spacer before the switch has the stack's spacing on both sides.
        Layout.leftMargin: 18
        tint: root.spice.accent
        Accessible.name: root.spice.name
        checked: root.spice.isEnabled
        // The switch shows the model, never its own idea: after asking the
        // stall, it binds back to the spice, whatever the stall did.
        onToggled: {
            root.stall.setEnabled(toggle.checked, root.spice)
            toggle.checked = Qt.binding(() => root.spice.isEnabled)
        }
    }
}
