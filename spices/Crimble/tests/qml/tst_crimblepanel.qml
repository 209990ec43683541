import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Crimble

Item {
    id: top
    width: 700
    height: 700

    Component { id: panelMaker; CrimblePanel { width: 635 } }
    Component { id: sectionMaker; CrimbleMenuSection { width: 300 } }
    Component { id: stripMaker; ShelfView {} }

    TestCase {
        name: "CrimblePanel"
        when: windowShown

        function cells(panel) {
            const grid = findChild(panel, "grid")
            const out = []
            for (let i = 0; i < grid.children.length; ++i) {
                if (grid.children[i].item !== undefined)
                    out.push(grid.children[i])
            }
            return out
        }

        function test_anEmptyShelf() {
            const panel = createTemporaryObject(panelMaker, top, { spice: rig.makeSpice() })
            verify(!findChild(panel, "total").visible)
            verify(!findChild(panel, "clear").visible)
            verify(findChild(panel, "empty").visible)
            verify(!findChild(panel, "grid").visible)
            compare(findChild(panel, "emptyTitle").text, "The shelf is empty.")
            compare(findChild(panel, "emptyDetail").text, PlatformWords.shelfHowTo)
            verify(findChild(panel, "empty").height >= 200)
            compare(findChild(panel, "empty").width, 635)
            compare(findChild(panel, "note").text,
                    "Nothing is copied or moved. The shelf holds a reference, so quitting Orvik leaves every file exactly where it was.")
            compare(findChild(panel, "switchLabel").text, "Keep the shelf on screen")
        }

        function test_threeMegabytesOnTheShelf() {
            const spice = rig.makeSpice()
            rig.stageFiles(spice, 3, "mb-", 1000000)
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            rig.settle()
            compare(spice.totalBytes, 3000000)
            compare(findChild(panel, "total").text, ShelfFigures.fileSize(3000000))
            compare(findChild(panel, "total").text, "3 MB")
            verify(findChild(panel, "clear").visible)
            verify(!findChild(panel, "empty").visible)
            compare(cells(panel).length, 3)
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            compare(findChild(section, "count").text, "3 on the shelf")
            verify(findChild(section, "clear").visible)
        }

        // The total is read again when the pane is drawn: a file that has grown counts anew.
        function test_thePaneReadsTheSizesWhenItIsDrawn() {
            const spice = rig.makeSpice()
            spice.stage([rig.file("grows.bin", 10)])
            rig.settle()
            compare(spice.totalBytes, 10)
            rig.file("grows.bin", 2500)
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            rig.settle()
            compare(findChild(panel, "total").text, "3 KB")
        }

        function test_theSwitchHidesAndShowsTheStrip() {
            const spice = rig.makeSpice()
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            const toggle = findChild(panel, "showShelf")
            verify(toggle.checked)
            verify(rig.panelShown())
            mouseClick(toggle)
            verify(!spice.showShelf)
            verify(!rig.panelShown())
            compare(rig.stored("crimble.showShelf"), false)
            mouseClick(toggle)
            verify(spice.showShelf)
            verify(rig.panelShown())
            compare(rig.panelsMade(), 2)
            compare(rig.stored("crimble.showShelf"), true)
            // Set from elsewhere, the switch still follows.
            spice.showShelf = false
            verify(!toggle.checked)
        }

        // Reached by the keyboard, the switch shows the kit's ring; Space turns it.
        function test_theKeyboardTurnsTheSwitch() {
            const spice = rig.makeSpice()
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            const toggle = findChild(panel, "showShelf")
            verify(!findChild(toggle, "focusRing").visible)
            toggle.forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(toggle, "focusRing").visible)
            keyClick(Qt.Key_Space)
            verify(!spice.showShelf)
            verify(!rig.panelShown())
        }

        function test_clearEmptiesTheStripThePaneAndThePopover_data() {
            return [{ tag: "from the pane", view: "panel" }, { tag: "from the popover", view: "section" },
                    { tag: "from the strip", view: "strip" }]
        }
        function test_clearEmptiesTheStripThePaneAndThePopover(data) {
            const spice = rig.makeSpice()
            rig.stageFiles(spice, 4)
            const views = {
                panel: createTemporaryObject(panelMaker, top, { spice: spice }),
                section: createTemporaryObject(sectionMaker, top, { spice: spice }),
                strip: createTemporaryObject(stripMaker, top, { spice: spice, y: 400 })
            }
            compare(cells(views.panel).length, 4)
            mouseClick(findChild(views[data.view], "clear"))
            compare(spice.count, 0)
            verify(findChild(views.panel, "empty").visible)
            compare(cells(views.panel).length, 0)
            verify(findChild(views.section, "empty").visible)
            compare(findChild(views.section, "empty").text, "Shelf is empty.")
            verify(findChild(views.strip, "prompt").visible)
        }

        function test_aDoubleClickOnACellReveals() {
            const spice = rig.makeSpice()
            rig.stageFiles(spice, 2, "cell-")
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            waitForItemPolished(panel)
            const [first, second] = cells(panel)
            const before = rig.revealed().length
            mouseClick(first)
            compare(rig.revealed().length, before)
            rig.doubleClick(second)
            compare(rig.revealed().length, before + 1)
            compare(rig.revealed()[before], second.item.url)
        }

        function test_theGridFitsColumnsOfAtLeast92_data() {
            return [{ tag: "two", width: 250, columns: 2 }, { tag: "one short of three", width: 291, columns: 2 },
                    { tag: "three", width: 292, columns: 3 }, { tag: "the dashboard's", width: 635, columns: 6 }]
        }
        function test_theGridFitsColumnsOfAtLeast92(data) {
            const spice = rig.makeSpice()
            rig.stageFiles(spice, 7)
            const panel = createTemporaryObject(panelMaker, top, { spice: spice, width: data.width })
            const grid = findChild(panel, "grid")
            compare(grid.columns, data.columns)
            waitForItemPolished(panel)
            const all = cells(panel)
            fuzzyCompare(all[0].width, (data.width - 8 * (data.columns - 1)) / data.columns, 0.01)
            if (data.columns > 1)
                fuzzyCompare(all[1].x - all[0].x, all[0].width + 8, 0.01)
        }

        // Midway between the count and the row's trailing edge.
        function test_theSectionsClearStandsMidway() {
            const spice = rig.makeSpice()
            rig.stageFiles(spice, 3)
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            waitForItemPolished(section)
            const count = findChild(section, "count")
            const clear = findChild(section, "clear")
            // Both spaces take the same share; the row's spacing stands once more before Clear.
            fuzzyCompare(clear.x - (count.x + count.width) - section.spacing, section.width - (clear.x + clear.width), 1)
            spice.clear()
            waitForItemPolished(section)
            compare(findChild(section, "empty").x, 0)
        }
    }
}
