import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Crimble

// Pictures of the views for a person to look at, under build/screenshots/:
// the strip as it floats (empty, and with files and one under the pointer),
// the pane at the dashboard's width and the section at the popover's.
Item {
    id: top
    width: 720
    height: 640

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
    Component { id: stripMaker; ShelfView {} }
    Component { id: panelMaker; CrimblePanel { width: 635 } }
    Component { id: sectionMaker; CrimbleMenuSection { width: 300 } }

    TestCase {
        name: "CrimbleShots"
        when: windowShown

        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
        function stage(spice) {
            spice.stage(["Quarterly report.pdf", "holiday-photo.jpg", "notes.txt",
                         "a rather long name for a presentation deck.odp", "Archive.tar.gz"]
                        .map((n, i) => rig.file(n, (i + 1) * 734512)))
            rig.settle()
        }

        function test_shots_data() {
            return [
                { tag: "crimble-strip-empty.png", maker: stripMaker, width: 340, files: false },
                { tag: "crimble-strip-files.png", maker: stripMaker, width: 340, files: true, hover: 1 },
                { tag: "crimble-panel.png", maker: panelMaker, width: 635, files: true },
                { tag: "crimble-panel-empty.png", maker: panelMaker, width: 635, files: false },
                { tag: "crimble-section.png", maker: sectionMaker, width: 300, files: true }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots)
                skip("pictures for people are taken in their own run (label screenshots)")
            const spice = rig.makeSpice()
            if (data.files)
                stage(spice)
            const shot = createTemporaryObject(shotMaker, top)
            shot.holder.width = data.width
            const view = data.maker.createObject(shot.holder, { spice: spice, width: data.width })
            waitForItemPolished(view)
            rig.settle()
            if (data.hover !== undefined) {
                const row = findChild(view, "tiles")
                row.forceLayout()
                const tile = row.itemAtIndex(data.hover)
                mouseMove(tile, tile.width / 2, tile.height / 2)
                tryVerify(() => tile.hovering)
            }
            wait(50)
            save(shot, data.tag)
        }
    }
}
