import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Lumbra

// Pictures of the views for a person to look at, under build/screenshots/:
// the pane at the dashboard's width, the section at the popover's.
Item {
    id: top
    width: 720
    height: 900

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            width: holder.width + 40
            height: holder.childrenRect.height + 40
            property alias holder: holder
            Item { id: holder; x: 20; y: 20; width: 635 }
        }
    }
    Component { id: panelMaker; LumbraPanel { width: 635 } }
    Component { id: sectionMaker; LumbraMenuSection { width: 300 } }

    TestCase {
        name: "LumbraShots"
        when: windowShown

        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
        // Three shots: none found (oldest), its text open, one being read (newest).
        function fill(spice) {
            rig.answer(spice, rig.take(spice, [], 1280, 800), null)
            const words = ["Quarterly tea report", "Assam  1,204 kg", "Darjeeling  388 kg",
                           "Nilgiri  912 kg", "Total  2,504 kg"]
            rig.answer(spice, rig.take(spice, words, 900, 560), words.join("\n"))
            rig.take(spice, ["Steep for three minutes,", "then strain."], 640, 300)
        }

        function test_shots_data() {
            return [
                { tag: "lumbra-panel.png", maker: panelMaker, shots: true, error: false },
                { tag: "lumbra-panel-error.png", maker: panelMaker, shots: false, error: true },
                { tag: "lumbra-panel-error-with-shots.png", maker: panelMaker, shots: true, error: true },
                { tag: "lumbra-section.png", maker: sectionMaker, shots: true, error: false }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = rig.makeSpice()
            if (data.error)
                rig.failNextRun(spice, "maim", "Neither maim nor scrot is installed.")
            tryVerify(() => spice.lastError.length > 0 || !data.error)
            if (data.shots)
                fill(spice)
            const shot = createTemporaryObject(shotMaker, top)
            if (data.maker === sectionMaker)
                shot.holder.width = 300
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            const list = findChild(view, "list")
            if (list && list.count > 1) {
                list.forceLayout()
                mouseClick(findChild(list.itemAtIndex(1), "showText"))
                tryCompare(findChild(list.itemAtIndex(1), "textPanel"), "height",
                           findChild(list.itemAtIndex(1), "textScroll").height + 1)
            }
            wait(50)
            save(shot, data.tag)
        }
    }
}
