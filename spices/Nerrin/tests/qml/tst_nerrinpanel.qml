import QtQuick
import QtTest
import QtQuick.Controls.Basic
import Orvik.Kit as Kit
import Orvik.Platform
import Orvik.Nerrin

Item {
    id: top
    width: 700
    height: 700

    Component { id: panelMaker; NerrinPanel { width: 560 } }
    // The panel as the dashboard holds it: in a scroller of its own height.
    Component {
        id: scrolledMaker
        Flickable {
            id: scroller
            required property NerrinSpice spice
            readonly property NerrinPanel panel: inner
            width: 560
            height: 600
            contentWidth: width
            contentHeight: inner.implicitHeight
            NerrinPanel { id: inner; width: 560; spice: scroller.spice }
        }
    }

    TestCase {
        name: "NerrinPanel"
        when: windowShown

        function makePanel(spice) {
            return createTemporaryObject(panelMaker, top, { spice: spice })
        }
        function popover(panel) { return findChild(panel, "popover") }
        function openPicker(panel) {
            mouseClick(findChild(panel, "addApp"))
            tryCompare(popover(panel), "opened", true)
            return findChild(popover(panel).contentItem, "picker")
        }
        function offered(picker) {
            const out = []
            for (const key of ["alpha", "lark", "org.example.Quill"]) {
                if (findChild(picker, "candidate-" + key)) out.push(key)
            }
            return out
        }

        function test_anEmptyListShowsTheBoxAndNoGrid() {
            const panel = makePanel(rig.makeSpice())
            verify(findChild(panel, "emptyList").visible)
            verify(!findChild(panel, "chips").visible)
            verify(findChild(panel, "setup"))
            verify(!findChild(panel, "running"))
        }

        function test_columns_data() {
            return [
                { tag: "367: one", width: 367, columns: 1 },
                { tag: "368: two", width: 368, columns: 2 },
                { tag: "564: three", width: 564, columns: 3 }
            ]
        }
        function test_columns(data) {
            const spice = rig.makeSpice()
            for (const id of ["a", "b", "c", "d"]) spice.block(rig.blocked(id, id.toUpperCase()))
            const panel = makePanel(spice)
            panel.width = data.width
            const chips = findChild(panel, "chips")
            waitForItemPolished(findChild(chips, "chipGrid"))
            compare(chips.columns, data.columns)
            const first = findChild(panel, "chip-a")
            const second = findChild(panel, "chip-b")
            compare(first.width, (data.width - (data.columns - 1) * 8) / data.columns)
            compare(second.x, data.columns > 1 ? first.width + 8 : 0)
        }

        // The chips the scroller does not show are not made; those it shows
        // stand where the whole grid would have them.
        function test_aLongListMakesOnlyTheChipsInSight() {
            const scroller = createTemporaryObject(scrolledMaker, top, { spice: rig.makeSpiceListing(20000) })
            const chips = findChild(scroller.panel, "chips")
            const grid = findChild(chips, "chipGrid")
            waitForItemPolished(grid)
            compare(chips.columns, 3)
            compare(grid.count, 20000)
            const pitch = chips.chipHeight + 8
            compare(chips.height, Math.ceil(20000 / 3) * pitch - 8)
            const made = () => {
                let n = 0
                for (let i = 0; i < grid.contentItem.children.length; ++i)
                    if (grid.contentItem.children[i].objectName.startsWith("chip-")) ++n
                return n
            }
            verify(made() > 0)
            verify(made() < 150, made())
            const at = (id, ref) => findChild(chips, "chip-" + id).mapToItem(ref, 0, 0)
            compare(at("app.4", chips).x, chips.chipWidth + 8)
            compare(at("app.4", chips).y, pitch)

            scroller.contentY = scroller.contentHeight - scroller.height
            tryVerify(() => findChild(chips, "chip-app.19999") !== null)
            verify(made() < 150, made())
            compare(at("app.19999", chips).y, Math.floor(19999 / 3) * pitch)
            const inView = at("app.19999", scroller).y
            verify(inView >= 0 && inView < scroller.height, inView)
        }

        function test_pickingAddsTheProgramAndClosesThePicker() {
            const spice = rig.makeSpice()
            rig.setRunning([{ id: "org.example.Quill", name: "Quill" }, { id: "lark", name: "Lark" },
                            { id: "alpha", name: "alpha" }])
            const panel = makePanel(spice)
            let picker = openPicker(panel)
            compare(offered(picker), ["alpha", "lark", "org.example.Quill"])
            verify(panel.picking)
            mouseClick(findChild(picker, "candidate-lark"))
            compare(spice.blocked.count, 1)
            verify(!panel.picking)
            tryCompare(popover(panel), "visible", false)
            tryVerify(() => findChild(panel, "chip-lark") !== null)
            compare(findChild(findChild(panel, "chip-lark"), "name").text, "Lark")
            verify(!findChild(panel, "emptyList").visible)
            picker = openPicker(panel)
            compare(offered(picker), ["alpha", "org.example.Quill"])
            // The button closes it again, and so do Escape and a press elsewhere.
            mouseClick(findChild(panel, "addApp"))
            tryCompare(popover(panel), "visible", false)
            verify(!panel.picking)
            openPicker(panel)
            keyClick(Qt.Key_Escape)
            tryCompare(popover(panel), "visible", false)
            verify(!panel.picking)
            openPicker(panel)
            mouseClick(findChild(panel, "footer"))
            tryCompare(popover(panel), "visible", false)
            verify(!panel.picking)
        }

        function test_removingOffersTheProgramAgain() {
            const spice = rig.makeSpice()
            rig.setRunning([{ id: "lark", name: "Lark" }])
            spice.block(rig.blocked("lark", "Lark"))
            const panel = makePanel(spice)
            mouseClick(findChild(findChild(panel, "chip-lark"), "remove"))
            compare(spice.blocked.count, 0)
            tryVerify(() => findChild(panel, "chip-lark") === null)
            verify(findChild(panel, "emptyList").visible)
            compare(offered(openPicker(panel)), ["lark"])
        }

        function test_nothingToAdd() {
            const spice = rig.makeSpice()
            rig.setRunning([{ id: "lark", name: "Lark" }])
            spice.block(rig.blocked("lark", "Lark"))
            const picker = openPicker(makePanel(spice))
            verify(findChild(picker, "nothingToAdd").visible)
            compare(offered(picker), [])
        }

        function test_icons() {
            const spice = rig.makeSpice()
            rig.setIcon("org.example.Quill", "#ff0000")
            spice.block(rig.blocked("org.example.Quill", "Quill"))
            spice.block(rig.blocked("gone", "Gone"))
            spice.block(rig.blocked("../gone", "Odd"))
            const requests = rig.iconRequests()
            const panel = makePanel(spice)
            waitForItemPolished(findChild(panel, "chips"))
            for (const row of [{ id: "org.example.Quill", red: true }, { id: "gone", red: false },
                               { id: "../gone", red: false }]) {
                const image = findChild(findChild(panel, "chip-" + row.id), "image")
                compare(image.status, Image.Ready)
                compare(image.width, 18)
                compare(image.height, 18)
                let grabbed = null
                verify(image.grabToImage(result => { grabbed = result.image }))
                tryVerify(() => grabbed !== null)
                compare(rig.share(grabbed, "#ff0000") > 0.5, row.red, row.id)
                // The dashed symbol in its place.
                compare(rig.share(grabbed, Kit.Orvik.malaiFaint.toString()) > 0.05, !row.red, row.id)
            }
            // The odd one never reached the desktop's icons.
            compare(rig.iconRequests(), requests + 2)
        }

        function test_namesAreShownAsTheyAre() {
            const spice = rig.makeSpice()
            const longName = "<b>Odd</b> & <i>more</i>, with a name long enough for a second line"
            rig.setRunning([{ id: "odd", name: longName }])
            spice.block(rig.blocked("odd2", "<img src=\"x\"> the longest program name that there ever was in a chip"))
            const panel = makePanel(spice)
            const chipName = findChild(findChild(panel, "chip-odd2"), "name")
            compare(chipName.textFormat, Text.PlainText)
            compare(chipName.lineCount, 1)
            const rowName = findChild(findChild(openPicker(panel), "candidate-odd"), "name")
            compare(rowName.textFormat, Text.PlainText)
            compare(rowName.text, longName)
            verify(rowName.lineCount > 1)
        }

        function test_manyCandidatesScrollInAFixedSize() {
            const spice = rig.makeSpice()
            const programs = []
            for (let i = 0; i < 30; ++i) programs.push({ id: "p" + i, name: "Program " + i })
            rig.setRunning(programs)
            const picker = openPicker(makePanel(spice))
            compare(picker.width, 250)
            compare(picker.height, 300)
            const scroller = findChild(picker, "scroller")
            verify(scroller.contentHeight > 300)
            compare(scroller.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
        }

        function test_sessionBlockFollowsTheSession() {
            const spice = rig.makeSpice()
            spice.block(rig.blocked("lark", "Lark"))
            const panel = makePanel(spice)
            mouseClick(findChild(findChild(panel, "setup"), "start"))
            verify(spice.session !== undefined)
            verify(!findChild(panel, "setup"))
            const running = findChild(panel, "running")
            compare(running.clock, "25:00")
            verify(Qt.colorEqual(running.accent, spice.accent))
            // The list stays to edit.
            verify(findChild(panel, "chip-lark").visible)
            mouseClick(findChild(running, "stop"))
            compare(spice.session, undefined)
            verify(!findChild(panel, "running"))
            verify(findChild(panel, "setup"))
        }

        function test_theFooterIsNeverCut() {
            const panel = makePanel(rig.makeSpice())
            panel.width = 160
            const footer = findChild(panel, "footer")
            waitForItemPolished(footer.parent)
            verify(footer.text.endsWith(PlatformWords.websiteBlocking))
            verify(footer.lineCount > 3)
            compare(footer.height, footer.implicitHeight)
            verify(panel.implicitHeight >= footer.y + footer.height)
        }
    }
}
