import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

Item {
    id: top
    width: 640
    height: 400

    Component { id: panelMaker; BrumelPanel { width: 600 } }
    Component { id: sectionMaker; BrumelMenuSection { width: 260 } }

    TestCase {
        name: "WoundRow"
        when: windowShown

        property BrumelSpice spice

        // The panel's row of the newest entry after `copies`, made while `source` was in front.
        function rowAfter(copies, source) {
            rig.setSource(source ?? "")
            spice = rig.makeSpice()
            for (const c of copies) rig.copy(c)
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            const view = findChild(panel, "list")
            view.forceLayout()
            return view.itemAtIndex(0)
        }

        function test_multiLineTextShowsOnOneLine() {
            const row = rowAfter(["one\ntwo\nthree " + "word ".repeat(200)])
            const preview = findChild(row, "preview")
            verify(preview.text.startsWith("one two three word"))
            compare(preview.lineCount, 1)
            verify(preview.truncated)
        }

        function test_codeIsMonospacedInTheRowOnly() {
            const row = rowAfter(["return x;"])
            compare(findChild(row, "preview").font.family, Orvik.monospace)
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            verify(findChild(section, "preview").font.family !== Orvik.monospace)
        }

        // Text styles are logical pixels: a point size would grow them with the screen's DPI.
        function test_textSizes() {
            const row = rowAfter(["return x;"], "Terminal")
            compare(findChild(row, "preview").font.pixelSize, Orvik.callout)
            compare(findChild(row, "source").font.pixelSize, Orvik.caption2)
            compare(findChild(row, "time").font.pixelSize, Orvik.caption2)
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            compare(findChild(section, "preview").font.pixelSize, Orvik.caption)
            spice.search = "nothing like it"
            compare(findChild(section, "nothing").font.pixelSize, Orvik.caption)
        }

        function test_detailLineShowsTheSourceWhenThereIsOne_data() {
            return [
                { tag: "with a source", source: "Text Editor" },
                { tag: "without", source: "" }
            ]
        }
        function test_detailLineShowsTheSourceWhenThereIsOne(data) {
            const row = rowAfter(["tea"], data.source)
            compare(findChild(row, "source").visible, data.source !== "")
            compare(findChild(row, "source").text, data.source)
            // The manual clock starts at 09:00; hours and minutes only.
            verify(/^0?9[:.]00(\s?[AaPp]\.?[Mm]\.?)?$/.test(findChild(row, "time").text), findChild(row, "time").text)
        }

        function test_buttonsShowUnderThePointerOrWhenPinned() {
            const row = rowAfter(["tea"])
            const pin = findChild(row, "pinButton")
            const forget = findChild(row, "forgetButton")
            verify(!pin.visible)
            verify(!forget.visible)
            mouseMove(row, 20, row.height / 2)
            tryVerify(() => pin.visible && forget.visible)
            tryCompare(row, "color", Orvik.kettleHi)
            mouseClick(pin)
            compare(pin.symbol, "pin.fill")
            compare(pin.tint, Orvik.brass)
            mouseMove(top, 5, top.height - 5)
            tryVerify(() => !forget.visible)
            verify(pin.visible)
            tryCompare(row, "color", Orvik.kettle)
        }

        function test_clickPutsBack() {
            const row = rowAfter(["put me back", "later"])
            const view = row.ListView.view
            mouseClick(view.itemAtIndex(1), view.width / 2, 10)
            compare(rig.clipboardText(), "put me back")
            compare(spice.itemCount, 2)
        }

        function test_clickOnAnImageChangesNothing() {
            rig.setSource("")
            spice = rig.makeSpice()
            rig.copyImage()
            const panel = createTemporaryObject(panelMaker, top, { spice: spice })
            findChild(panel, "list").forceLayout()
            const row = findChild(panel, "list").itemAtIndex(0)
            const count = rig.changeCount()
            mouseClick(row, row.width / 2, 10)
            compare(rig.changeCount(), count)
        }
    
        // One letter under a tall column of combining marks, above and below it.
        readonly property string marks: "Z" + "\u0323".repeat(60) + "\u0301".repeat(60)

        // The gaps between rows stay the ground behind them however tall a
        // copied text draws, in the panel and in the popover's section.
        function test_aRowsTextStaysInItsRow_data() {
            return [{ tag: "panel", maker: panelMaker }, { tag: "section", maker: sectionMaker }]
        }
        function test_aRowsTextStaysInItsRow(data) {
            rig.setSource("")
            spice = rig.makeSpice()
            rig.copy("the entry above")
            rig.copy(marks)
            rig.copy("the entry below")
            const view = createTemporaryObject(data.maker, top, { spice: spice, y: 220 })
            waitForItemPolished(view)
            let rows = []
            const list = findChild(view, "list")
            if (list) {
                list.forceLayout()
                rows = [0, 1, 2].map(i => list.itemAtIndex(i))
            } else {
                for (let i = 0; i < view.children.length; ++i) {
                    const child = view.children[i]
                    if (child.visible && findChild(child, "preview")) rows.push(child)
                }
            }
            compare(rows.map(r => findChild(r, "preview").text.substring(0, 1)), ["t", "Z", "t"])
            const preview = findChild(rows[1], "preview")
            const column = Math.round(preview.mapToItem(top, 0, 0).x)
            waitForRendering(top)
            const image = grabImage(top)
            for (const [upper, lower] of [[rows[0], rows[1]], [rows[1], rows[2]]]) {
                const from = Math.ceil(upper.mapToItem(top, 0, upper.height).y)
                const to = Math.floor(lower.mapToItem(top, 0, 0).y)
                verify(to > from)
                for (let y = from; y < to; ++y) {
                    for (let x = column; x <= column + 10; ++x)
                        verify(Qt.colorEqual(image.pixel(x, y), image.pixel(x + 150, y)), "a mark drawn between rows at " + x + "," + y)
                }
            }
        }
    }
}
