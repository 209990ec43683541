import QtQuick
import QtTest
import Orvik.Kit as Kit
import Orvik.Nerrin

// Pictures of the views for a person to look at, under build/screenshots/.
Item {
    id: top
    width: 640
    height: 720

    Component {
        id: shotMaker
        Rectangle {
            color: Kit.Orvik.stall
            width: 600
            height: 600
            property alias holder: holder
            Item { id: holder; anchors.fill: parent; anchors.margins: 20 }
        }
    }
    Component { id: panelMaker; NerrinPanel { width: 560 } }
    Component {
        id: sectionMaker
        Rectangle {
            id: ground
            required property NerrinSpice spice
            width: 328
            height: 60
            color: Kit.Orvik.kettle
            NerrinMenuSection {
                spice: ground.spice
                x: 14
                y: 14
                width: 300
            }
        }
    }

    TestCase {
        name: "NerrinShots"
        when: windowShown

        function fill() {
            const spice = rig.makeSpice()
            rig.setIcon("org.example.Quill", "#3c7fb1")
            rig.setRunning([{ id: "org.example.Quill", name: "Quill", active: true }, { id: "lark", name: "Lark" },
                            { id: "org.example.Ink", name: "Ink Drawing" }, { id: "alpha", name: "alpha terminal" },
                            { id: "mail", name: "Mail and Calendar of a Rather Long Name" }])
            spice.block(rig.blocked("org.example.Quill", "Quill"))
            spice.block(rig.blocked("lark", "Lark"))
            spice.block(rig.blocked("social", "A social network client whose name runs long"))
            return spice
        }
        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }

        function test_shots_data() {
            return [
                { tag: "nerrin-panel.png", running: false, picking: false },
                { tag: "nerrin-panel-running.png", running: true, picking: false },
                { tag: "nerrin-picker.png", running: false, picking: true },
                { tag: "nerrin-section.png", running: false, section: true },
                { tag: "nerrin-section-running.png", running: true, section: true }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = fill()
            if (data.running) {
                spice.start()
                rig.advanceMs(1000)
                rig.setRunning([{ id: "lark", name: "Lark", active: true }])
                rig.advanceMs(1000)
                rig.advanceMs(327400)
            }
            if (data.section) {
                const shot = createTemporaryObject(sectionMaker, top, { spice: spice })
                wait(50)
                save(shot, data.tag)
                return
            }
            const shot = createTemporaryObject(shotMaker, top)
            const panel = panelMaker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(panel)
            if (data.picking) {
                mouseClick(findChild(panel, "addApp"))
                tryCompare(findChild(panel, "popover"), "opened", true)
                // The picker lies in the window's overlay, above the shot.
                wait(50)
                save(top.Window.window.contentItem, data.tag)
                return
            }
            wait(1100)
            save(shot, data.tag)
        }
    }
}
