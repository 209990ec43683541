import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Lumbra

Item {
    id: top
    width: 680
    height: 760

    Component { id: panelMaker; LumbraPanel { width: 635 } }

    TestCase {
        name: "LumbraPanel"
        when: windowShown

        function makePanel() {
            return createTemporaryObject(panelMaker, top, { spice: rig.makeSpice() })
        }
        // The rows in list order, laid out.
        function rows(panel) {
            const list = findChild(panel, "list")
            waitForItemPolished(panel)
            list.forceLayout()
            const out = []
            for (let i = 0; i < list.count; ++i)
                out.push(list.itemAtIndex(i))
            return out
        }
        // The row's buttons that show, by name, in their order.
        function actions(row) {
            return ["copyImage", "copyText", "showText", "save", "remove"].filter(n => findChild(row, n).visible)
        }

        // Tab reaches the capture buttons, then the shot's small buttons, in
        // turn; the one it is on shows the kit's ring alone.
        function test_tabShowsTheRingOnEachButton() {
            const panel = makePanel()
            rig.answer(panel.spice, rig.take(panel.spice), "text")
            const row = rows(panel)[0]
            const names = ["region", "window", "screen", "copyImage", "copyText", "showText", "save", "remove"]
            const buttons = names.map(n => findChild(names.indexOf(n) < 3 ? panel : row, n))
            buttons.forEach(b => verify(!findChild(b, "focusRing").visible))
            panel.forceActiveFocus()
            const reached = []
            for (let i = 0; i < 30 && reached.length < buttons.length; ++i) {
                keyClick(Qt.Key_Tab)
                const at = buttons.indexOf(panel.Window.activeFocusItem)
                if (at < 0) continue
                reached.push(names[at])
                compare(buttons.map(b => findChild(b, "focusRing").visible), buttons.map((b, j) => j === at))
            }
            compare(reached, names)
        }

        function test_lineCount_data() {
            return [
                { tag: "one line between line feeds", text: "\nX\n\n", shows: "1 lines of text found" },
                { tag: "an empty line between two", text: "a\n\nb", shows: "2 lines of text found" },
                { tag: "line feeds only", text: "\n\n", shows: "0 lines of text found" },
                { tag: "blanks only", text: "  ", shows: "1 lines of text found" },
                { tag: "nothing found", text: null, shows: "No text in this one" }
            ]
        }
        function test_lineCount(data) {
            const panel = makePanel()
            rig.answer(panel.spice, rig.take(panel.spice), data.text)
            const row = rows(panel)[0]
            const found = findChild(row, "found")
            verify(found.visible)
            compare(found.text, data.shows)
            compare(found.color, data.text === null ? Orvik.malaiFaint : panel.spice.accent)
            verify(!findChild(row, "reading").visible)
            compare(actions(row), data.text === null ? ["copyImage", "save", "remove"]
                                                     : ["copyImage", "copyText", "showText", "save", "remove"])
        }

        function test_aShotBeingReadOffersOnlyCopyImageSaveAndRemove() {
            const panel = makePanel()
            rig.take(panel.spice)
            const row = rows(panel)[0]
            verify(findChild(row, "reading").visible)
            verify(findChild(row, "progress").running)
            verify(!findChild(row, "found").visible)
            compare(actions(row), ["copyImage", "save", "remove"])
            // Remove sits at the trailing edge, the others at the leading one.
            const remove = findChild(row, "remove")
            const copy = findChild(row, "copyImage")
            verify(remove.mapToItem(row, 0, 0).x > row.width / 2)
            verify(copy.mapToItem(row, 0, 0).x < row.width / 4)
        }

        function test_theEmptyBoxStandsForAnEmptyList() {
            const panel = makePanel()
            const empty = findChild(panel, "empty")
            const list = findChild(panel, "list")
            verify(empty.visible)
            verify(!list.visible)
            verify(empty.height >= 260)
            compare(empty.width, panel.width)
            rig.take(panel.spice)
            verify(!empty.visible)
            verify(list.visible)
            compare(rows(panel).length, 1)
            mouseClick(findChild(rows(panel)[0], "remove"))
            verify(empty.visible)
            verify(!list.visible)
        }

        function test_theErrorStaysUnderTheButtonsWhileShotsArrive() {
            const panel = makePanel()
            const error = findChild(panel, "error")
            verify(!error.visible)
            rig.failNextRun(panel.spice, "maim", "Neither maim nor scrot is installed.")
            tryVerify(() => error.visible)
            compare(error.text, "Could not start maim. Neither maim nor scrot is installed.")
            compare(error.textFormat, Text.PlainText)
            for (let i = 0; i < 3; ++i)
                rig.take(panel.spice)
            verify(error.visible)
            waitForItemPolished(panel)
            const buttons = findChild(panel, "region")
            const list = findChild(panel, "list")
            verify(error.y > buttons.mapToItem(panel, 0, buttons.height).y)
            verify(list.y > error.y + error.height)
        }

        function test_eachButtonCallsItsOperation() {
            const panel = makePanel()
            mouseClick(findChild(panel, "region"))
            mouseClick(findChild(panel, "window"))
            mouseClick(findChild(panel, "screen"))
            compare(rig.runs(panel.spice), ["Region", "Window", "Screen"])

            rig.answer(panel.spice, rig.take(panel.spice), "copied words")
            const row = rows(panel)[0]
            const before = rig.changeCount()
            mouseClick(findChild(row, "copyImage"))
            compare(rig.changeCount(), before + 1)
            mouseClick(findChild(row, "copyText"))
            compare(rig.clipboardText(), "copied words")
            mouseClick(findChild(row, "save"))
            compare(rig.saves(panel.spice), 1)
            compare(findChild(row, "save").text, "Save\u2026")
        }

        function test_theTextOpensScrollsAndStaysOpenWhileShotsArrive() {
            const panel = makePanel()
            const lines = []
            for (let i = 1; i <= 40; ++i)
                lines.push("Line " + i + " of what the shot holds")
            const id = rig.take(panel.spice)
            rig.answer(panel.spice, id, lines.join("\n"))
            const row = rows(panel)[0]
            const textPanel = findChild(row, "textPanel")
            const show = findChild(row, "showText")
            compare(textPanel.height, 0)
            compare(show.text, "Show text")
            mouseClick(show)
            compare(show.text, "Hide text")
            tryCompare(textPanel, "height", 181)  // at most 180, and the rule above it
            const scroll = findChild(row, "textScroll")
            compare(scroll.height, 180)
            verify(scroll.contentHeight > scroll.height)
            compare(findChild(row, "text").text, lines.join("\n"))
            compare(findChild(row, "text").textFormat, TextEdit.PlainText)

            rig.take(panel.spice)
            rig.answer(panel.spice, rig.take(panel.spice), "another")
            const now = rows(panel)
            compare(now.length, 3)
            compare(now[2], row)
            compare(findChild(row, "textPanel").height, 181)
            compare(findChild(now[0], "textPanel").height, 0)

            // Far out of sight and back, it is still the same row, still open.
            for (let i = 0; i < 15; ++i)
                rig.take(panel.spice)
            const list = findChild(panel, "list")
            list.positionViewAtBeginning()
            list.positionViewAtEnd()
            compare(list.itemAtIndex(17), row)
            compare(textPanel.height, 181)

            list.positionViewAtIndex(17, ListView.Contain)
            mouseClick(show)
            tryCompare(textPanel, "height", 0)
        }

        // A shot's picture goes with the shot: past the twenty kept, more shots
        // cost nothing, closing the pane keeps nothing of theirs, and resting
        // gives back what the shots held.
        function test_shotsGiveTheirMemoryBack() {
            if (!rig.memoryTells())
                skip("AddressSanitizer keeps freed memory aside")
            const screen = 1920 * 1080 * 4 / (1024 * 1024)
            const panel = makePanel()
            const spice = panel.spice
            const list = findChild(panel, "list")
            const before = rig.residentMb()
            const takeShown = (count) => {
                for (let i = 0; i < count; i += 5) {
                    rig.takeScreens(spice, 5)
                    waitForRendering(list)
                    list.positionViewAtEnd()
                    waitForRendering(list)
                    list.positionViewAtBeginning()
                }
                wait(0)
                return rig.residentMb()
            }
            const twenty = takeShown(20)
            const sixty = takeShown(40)
            panel.destroy()
            wait(0)
            const closed = rig.residentMb()
            rig.rest(spice)
            wait(0)
            const rested = rig.residentMb()
            const figures = `${before} MB at first, ${twenty} MB after 20 shots, ${sixty} MB after 60, `
                          + `${closed} MB once closed, ${rested} MB once rested`
            verify(twenty - before >= 20 * screen - 4 * screen, figures)
            verify(sixty - twenty < 3 * screen, figures)
            verify(closed - sixty < screen, figures)
            verify(rested - before < 3 * screen, figures)
        }

        // Hovering a capture button fills it with the spice's colour and
        // darkens its title; a small button only lightens.
        function test_hover() {
            const panel = makePanel()
            rig.take(panel.spice)
            const button = findChild(panel, "region")
            mouseMove(button, 5, 5)
            tryCompare(findChild(button, "fill"), "color", panel.spice.accent)
            tryCompare(findChild(button, "title"), "color", Orvik.stall)
            mouseMove(panel, panel.width - 2, 2)
            tryCompare(findChild(button, "fill"), "color", Orvik.kettle)
            tryCompare(findChild(button, "title"), "color", Orvik.malai)

            const small = findChild(rows(panel)[0], "copyImage")
            compare(small.background.color, Qt.rgba(0, 0, 0, 0))
            compare(small.contentItem.color, Orvik.malaiDim)
            mouseMove(small, 3, 3)
            compare(small.background.color, Orvik.kettleHi)
            compare(small.contentItem.color, Orvik.malai)
        }
    }
}
