pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Brumel

// The clipboard's lines in the popover: the first five entries the panel's
// search lets through, each a button that puts it back.
ColumnLayout {
    id: root

    required property BrumelSpice spice

    spacing: 4

    WoundList {
        id: firstFive
        spice: root.spice
        limit: 5
    }

    Text {
        objectName: "nothing"
        visible: firstFive.count === 0
        text: qsTr("Nothing held yet.")
        font.pixelSize: Orvik.caption
        color: Orvik.malaiFaint
    }

    Repeater {
        model: firstFive
        delegate: AbstractButton {
            id: entry
            required property wound wound
            Layout.fillWidth: true
            hoverEnabled: false
            // Whatever a copied text draws stays on its own line.
            clip: true
            onClicked: root.spice.restore(entry.wound)
            background: Item {
                FocusRing {
                    shown: entry.visualFocus
                    itemRadius: 3
                    outset: 0
                }
            }

            contentItem: RowLayout {
                spacing: 8
                KindMark {
                    kind: entry.wound.kind
                    text: entry.wound.text
                }
                Text {
                    objectName: "preview"
                    Layout.fillWidth: true
                    text: entry.wound.preview.replace(/\n/g, " ")
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: Orvik.caption
                    color: Orvik.malai
                }
            }
        }
    }
}
