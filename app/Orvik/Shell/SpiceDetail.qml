pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvik.Kit

// The right-hand side of the dashboard: the selected spice's header, and below
// it the spice's own view while it steeps or the dormant card while it rests.
// Nothing selected, or a selection no spice answers to, leaves the bare ground.
Rectangle {
    id: root

    required property Stall stall

    readonly property Spice selected: root.stall.selectedSpice
    // The pane of the selection; one that is leaving fades out on its own.
    property SpiceSheet current: null
    // The first pane stands at once; later selections cross-fade.
    property bool opened: false
    // While its window opens, the pane is made a slice at a time and the
    // window waits for it; the incubation under way, if any.
    property var making: null
    property Spice makingFor: null
    readonly property ViewWindow opener: root.Window.window as ViewWindow

    color: Orvik.stall
    clip: true

    // Nothing shows yet while the window opens: no cross-fade then.
    onSelectedChanged: if (root.opened) root.show(!(root.opener?.opening ?? false))
    Component.onCompleted: {
        root.show(false)
        root.opened = true
    }

    function show(animated) {
        const shown = root.current ? root.current.spice : root.makingFor
        if (shown && shown === root.selected) return
        if (root.current) root.current.leave(animated)
        root.current = null
        // A pane still being made for an earlier selection is dropped once made.
        root.making = null
        root.makingFor = null
        if (!root.selected) return
        const properties = { spice: root.selected, stall: root.stall, opacity: animated ? 0 : 1 }
        if (root.opener?.opening) {
            const making = paneComponent.incubateObject(root, properties)
            root.making = making
            root.makingFor = root.selected
            if (making.status === Component.Loading) {
                root.opener.hold(root)
                making.onStatusChanged = function(status) { root.made(making, animated) }
            } else {
                root.made(making, animated)
            }
            return
        }
        root.current = paneComponent.createObject(root, properties)
        if (root.current && animated) root.current.enter()
    }

    function made(making, animated) {
        if (making.status === Component.Loading) return
        const latest = root.making === making
        if (latest) {
            root.making = null
            root.makingFor = null
        }
        if (making.status === Component.Ready) {
            if (latest) {
                root.current = making.object
                if (animated) root.current.enter()
            } else {
                making.object.destroy()
            }
        }
        if (root.making === null && root.opener) root.opener.release(root)
    }

    Component {
        id: paneComponent
        SpiceSheet {}
    }

    // One spice's pane. A new selection makes a new pane, so nothing of the
    // old one (its scroll offset, its own view's state) carries over.
    component SpiceSheet: Flickable {
        id: pane

        required property Spice spice
        required property Stall stall

        anchors.fill: parent
        contentWidth: width
        contentHeight: stack.implicitHeight + 56
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            palette.mid: Orvik.malaiFaint
            palette.dark: Orvik.malaiDim
        }

        function enter() {
            arrive.start()
        }

        function leave(animated) {
            arrive.stop()
            // A pane on its way out takes no more keys or clicks.
            pane.enabled = false
            if (animated) {
                depart.start()
            } else {
                pane.destroy()
            }
        }

        // The spice's own view exists while the spice steeps: made anew each
        // time it is switched on, dropped once it has faded out after it is
        // switched off. Nothing else remakes it, so its own state lasts.
        function follow(animated) {
            const on = pane.spice.isEnabled
            swap.stop()
            if (animated) {
                swap.start()
            } else {
                own.opacity = on ? 1 : 0
                dormant.opacity = on ? 0 : 1
                pane.settle()
            }
        }

        function settle() {
            own.release()
        }

        Component.onCompleted: pane.follow(false)

        Connections {
            target: pane.spice
            function onIsEnabledChanged() { pane.follow(true) }
        }

        NumberAnimation {
            id: arrive
            target: pane
            property: "opacity"
            to: 1
            duration: Pour.steep
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Pour.curve
        }

        SequentialAnimation {
            id: depart
            NumberAnimation {
                target: pane
                property: "opacity"
                to: 0
                duration: Pour.steep
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Pour.curve
            }
            ScriptAction { script: pane.destroy() }
        }

        SequentialAnimation {
            id: swap
            ParallelAnimation {
                NumberAnimation {
                    target: own
                    property: "opacity"
                    to: pane.spice.isEnabled ? 1 : 0
                    duration: Pour.pour
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Pour.curve
                }
                NumberAnimation {
                    target: dormant
                    property: "opacity"
                    to: pane.spice.isEnabled ? 0 : 1
                    duration: Pour.pour
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Pour.curve
                }
            }
            ScriptAction { script: pane.settle() }
        }

        Column {
            id: stack
            x: 28
            y: 28
            width: Math.max(0, pane.width - 56)
            spacing: 24

            DetailHeader {
                width: stack.width
                spice: pane.spice
                stall: pane.stall
            }

            // The own view and the card stand in one place and cross-fade.
            Item {
                id: body
                width: stack.width
                height: pane.spice.isEnabled ? own.height : dormant.height

                SpiceView {
                    id: own
                    objectName: "ownView"
                    width: body.width
                    visible: opacity > 0
                    spice: pane.spice
                    view: pane.spice.dashboard
                    lingers: true
                }

                Dormant {
                    id: dormant
                    objectName: "dormant"
                    width: body.width
                    spice: pane.spice
                    stall: pane.stall
                    visible: opacity > 0
                }
            }
        }
    }
}
