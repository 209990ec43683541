import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

// Pictures of the views for a person to look at, under build/screenshots/.
Item {
    id: top
    width: 640
    height: 640

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            width: 600
            height: 560
            property alias holder: holder
            Item { id: holder; anchors.fill: parent; anchors.margins: 20 }
        }
    }
    Component { id: panelMaker; BrumelPanel { width: 560 } }
    Component { id: sectionMaker; BrumelMenuSection { width: 280 } }

    TestCase {
        name: "BrumelShots"
        when: windowShown

        function fill() {
            rig.setSource("Text Editor")
            const spice = rig.makeSpice()
            rig.copy("A short note about steeping times")
            rig.copy("first line\nsecond line\nthird line of a longer copied text that runs past the end of the row")
            rig.setSource("Terminal")
            rig.copy("def steep(minutes):\n    return minutes * 60")
            rig.copy("  #1e90ff\n")
            rig.copy("#12G45Z")
            rig.setSource("")
            rig.copyAddress("https://example.org/tea?kind=chai")
            rig.copyFile("/home/tea/Notes/plan.txt")
            rig.copyImage()
            rig.pin(spice, "A short note about steeping times")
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
                { tag: "brumel-panel.png", maker: panelMaker, search: "" },
                { tag: "brumel-panel-search.png", maker: panelMaker, search: "te" },
                { tag: "brumel-section.png", maker: sectionMaker, search: "" }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = fill()
            spice.search = data.search
            const shot = createTemporaryObject(shotMaker, top)
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            if (data.maker === panelMaker) {
                const list = findChild(view, "list")
                list.forceLayout()
                const row = list.itemAtIndex(1)
                mouseMove(row, 40, row.height / 2)
                tryVerify(() => findChild(row, "forgetButton").opacity === 1)
            }
            wait(50)
            save(shot, data.tag)
        }
    }
}
