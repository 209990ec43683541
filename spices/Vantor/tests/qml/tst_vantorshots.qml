import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Vantor

// Pictures of the hider's pane for a person to look at, under build/screenshots/.
Item {
    id: top
    width: 600
    height: 760

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            // The pane's width at the dashboard's minimum size.
            width: 515 + 40
            height: 720
            property alias holder: holder
            Item { id: holder; anchors.fill: parent; anchors.margins: 20 }
        }
    }
    Component { id: panelMaker; VantorPanel { width: 515 } }

    TestCase {
        name: "VantorShots"
        when: windowShown

        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }

        function test_looks_data() {
            return [
                { tag: "look-vantor-tiles.png", focus: "" },
                { tag: "look-focus-checkbox.png", focus: "hoverToggle" },
                { tag: "look-focus-picker.png", focus: "delayPicker" },
                { tag: "look-vantor-unseen-panel.png", focus: "", unseen: true }
            ]
        }
        function test_looks(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            rig.setSeesPanel(!data.unseen)
            const spice = rig.makeSpice({ "vantor.collapsed": true, "vantor.autoCollapse": 0 })
            rig.setSeesPanel(true)
            for (let i = 0; i < 8; ++i) { spice.toggleCollapsed(); spice.toggleCollapsed() }
            const shot = createTemporaryObject(shotMaker, top)
            const panel = panelMaker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(panel)
            if (data.focus)
                findChild(panel, data.focus).forceActiveFocus(Qt.TabFocusReason)
            wait(50)
            save(shot, data.tag)
        }
    }
}
