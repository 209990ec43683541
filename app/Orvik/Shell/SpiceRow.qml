pragma ComponentBehavior: Bound
import QtQuick
import Orvik.Kit

// One spice in the sidebar: picture, name, role and steep dot. A tap selects
// the spice; a pointer that rests on the row brings up the spice's reason.
// The list moves the keyboard between rows and rings the one it is on.
Item {
    id: root

    required property Spice spice
    required property Stall stall
    required property bool selected
    property bool keyboard: false

    signal tapped()

    property bool hovering: false
    property bool showReason: false

    // Hover time before the reason shows.
    readonly property int reasonDelay: 400
    // 0 shows the role, 1 the reason; animated between the two.
    property real reveal: root.showReason ? 1 : 0
    property int revealDuration: Pour.sip

    implicitHeight: 10 + Math.max(icon.height, texts.height) + 10

    Accessible.role: Accessible.ListItem
    Accessible.name: root.spice.name
    Accessible.description: root.showReason ? root.spice.reason : root.spice.role
    Accessible.selected: root.selected

    Behavior on reveal {
        NumberAnimation { duration: root.revealDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
    }

    function enter() {
        root.hovering = true
        // Every entry waits on its own; no wait is ever cancelled, so a pointer
        // that comes back while an earlier wait runs sees the reason when it ends.
        waitComponent.createObject(root)
    }

    function leave() {
        root.hovering = false
        root.revealDuration = Pour.sip
        root.showReason = false
    }

    Component {
        id: waitComponent

        ClockTimer {
            id: wait
            interval: root.reasonDelay
            running: true
            onTriggered: {
                if (root.hovering) {
                    root.revealDuration = Pour.pour
                    root.showReason = true
                }
                wait.destroy()
            }
        }
    }

    Rectangle {
        id: highlight
        objectName: "highlight"
        anchors.fill: parent
        radius: Orvik.radiusControl
        color: Orvik.kettleHi
        opacity: root.selected ? 1 : root.hovering ? 0.55 : 0
        Behavior on opacity {
            NumberAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
        }
    }

    SpiceIcon {
        id: icon
        objectName: "rowIcon"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spiceId: root.spice.id
        size: 34
        dimmed: !root.spice.isEnabled
    }

    // The stack's spacing stands on both sides of the spacer before the dot.
    Column {
        id: texts
        x: icon.x + icon.width + 11
        width: Math.max(0, dot.x - 11 - 4 - 11 - x)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
            id: name
            objectName: "name"
            width: Math.min(implicitWidth, texts.width)
            text: root.spice.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: root.selected ? Orvik.malai : Orvik.malaiDim
            Behavior on color {
                ColorAnimation { duration: Pour.sip; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
            }
        }

        // The role and the reason share one place; its height follows the
        // one showing, so the rows below move as the reason unfolds.
        Item {
            id: line
            width: texts.width
            height: role.height + (reason.height - role.height) * root.reveal
            clip: root.reveal > 0 && root.reveal < 1

            Text {
                id: role
                objectName: "role"
                width: line.width
                text: root.spice.role
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Orvik.malaiFaint
                opacity: 1 - root.reveal
                visible: opacity > 0
            }

            Text {
                id: reason
                objectName: "reason"
                width: line.width
                text: root.spice.reason
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Orvik.malaiFaint
                opacity: root.reveal
                visible: opacity > 0
            }
        }
    }

    SteepDot {
        id: dot
        objectName: "rowDot"
        x: root.width - 8 - width
        anchors.verticalCenter: parent.verticalCenter
        colour: root.spice.accent
        on: root.spice.isEnabled
        size: 7
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.enter()
        onExited: root.leave()
        onClicked: {
            root.stall.selection = root.spice.id
            root.tapped()
        }
    }

    FocusRing {
        shown: root.keyboard
        outset: 0
    }
}
