import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit

// One of the pane's capture buttons: a glyph and a title that fill with the
// spice's colour, and turn dark, under the pointer.
AbstractButton {
    id: control

    property string symbol
    property color accent: Orvik.brass
    readonly property bool hovering: control.hovered

    hoverEnabled: true
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: Orvik.callout

    component Settle: ColorAnimation {
        duration: Pour.sip
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Pour.curve
    }

    component Glyph: Symbol {
        property color tint
        property bool shown
        size: 13
        color: tint
        opacity: shown ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }

    contentItem: RowLayout {
        spacing: 8
        // A glyph is drawn in one colour: the light one and the dark one cross-fade.
        Item {
            implicitWidth: 13
            implicitHeight: 13
            Glyph { name: control.symbol; tint: Orvik.malai; shown: !control.hovering }
            Glyph { name: control.symbol; tint: Orvik.stall; shown: control.hovering }
        }
        Text {
            objectName: "title"
            text: control.text
            font: control.font
            color: control.hovering ? Orvik.stall : Orvik.malai
            textFormat: Text.PlainText
            Behavior on color { Settle {} }
        }
    }

    background: Rectangle {
        objectName: "fill"
        radius: 8
        color: control.hovering ? control.accent : Orvik.kettle
        border.width: 1
        border.color: Orvik.rim
        Behavior on color { Settle {} }

        FocusRing { shown: control.visualFocus }
    }
}
