import QtQuick
import Orvik.Kit

// A spice's own view (its pane or its popover section) while the spice
// steeps: made with the spice as its `spice` when the loader completes with
// the spice on and anew each time it is switched on; dropped when it is
// switched off, or, when `lingers`, only at release() (so it can fade out).
Loader {
    id: root

    required property Spice spice
    required property url view
    property bool lingers: false

    function release() {
        if (!root.spice.isEnabled)
            root.source = ""
    }

    function follow() {
        if (root.spice.isEnabled)
            root.setSource(root.view, { spice: root.spice })
        else if (!root.lingers)
            root.source = ""
    }

    Component.onCompleted: if (root.spice.isEnabled) root.follow()

    Connections {
        target: root.spice
        function onIsEnabledChanged() { root.follow() }
    }
}
