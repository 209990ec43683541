import QtQuick
import Orvik.Kit

// A spice's own view (its pane or its popover section) while the spice
// steeps and its window shows: made with the spice as its `spice` when its
// window shows with the spice on, and anew each time the spice is switched on;
// dropped when it is switched off, or, when `lingers`, only at release() (so
// it can fade out). A closed, hidden or iconified window keeps no spice view,
// so nothing there follows the spice's samples. While its window opens (a
// ViewWindow), the view is made then, over several turns, and the window
// waits for it before it shows.
Loader {
    id: root

    required property Spice spice
    required property url view
    property bool lingers: false
    readonly property ViewWindow opener: root.Window.window as ViewWindow
    readonly property bool opening: root.opener?.opening ?? false
    readonly property bool shown: root.opening || (root.Window.visibility !== Window.Hidden
                                                    && root.Window.visibility !== Window.Minimized)

    asynchronous: root.opening

    function make() {
        if (root.opening)
            root.opener.hold(root)
        root.setSource(root.view, { spice: root.spice })
    }

    onStatusChanged: if (root.status !== Loader.Loading && root.opener) root.opener.release(root)

    function release() {
        if (!root.spice.isEnabled)
            root.source = ""
    }

    function follow() {
        if (root.spice.isEnabled && root.shown)
            root.make()
        else if (!root.lingers || !root.shown)
            root.source = ""
    }

    // The window shows (or the loader completes in a shown one): made once.
    function appear() {
        if (!root.shown)
            root.source = ""
        else if (root.spice.isEnabled && root.status === Loader.Null)
            root.make()
    }

    Component.onCompleted: root.appear()
    onShownChanged: root.appear()

    Connections {
        target: root.spice
        function onIsEnabledChanged() { root.follow() }
    }
}
