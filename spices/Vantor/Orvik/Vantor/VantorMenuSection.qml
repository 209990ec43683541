import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Vantor

// The hider's line in the popover: one button that shows or hides the icons.
AbstractButton {
    id: control

    required property VantorSpice spice

    hoverEnabled: false
    onClicked: spice.toggleCollapsed()
    background: Item {
        FocusRing {
            shown: control.visualFocus
            itemRadius: 3
            outset: 2
        }
    }

    contentItem: RowLayout {
        spacing: 8
        Symbol {
            objectName: "chevrons"
            name: control.spice.isCollapsed ? "chevron.left.2" : "chevron.right.2"
            size: Orvik.body
            color: Orvik.malaiDim
        }
        Text {
            objectName: "label"
            text: control.spice.isCollapsed ? qsTr("Show hidden items") : qsTr("Hide items")
            font.pixelSize: Orvik.caption
            color: Orvik.malai
        }
        Item { Layout.fillWidth: true }
    }
}
