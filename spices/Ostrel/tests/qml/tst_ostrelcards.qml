import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Ostrel

Item {
    id: top
    width: 700
    height: 700

    Component { id: frontMaker; FrontWindow { width: 640 } }
    Component { id: displaysMaker; Displays { width: 320 } }
    Component { id: recentMaker; Recent { width: 320 } }

    TestCase {
        name: "OstrelCards"
        when: windowShown

        // Every descendant named `name`, in order.
        function all(item, name) {
            let out = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name) out.push(child)
                out = out.concat(all(child, name))
            }
            return out
        }
        function place(spice, raw) { verify(spice.place(Seats.fromRawValue(raw))) }

        function test_frontWindowLines_data() {
            return [
                { tag: "the centre seat's window", x: 216, y: 112, width: 1008, height: 701,
                  size: "1008 \u00d7 701", position: "at 216, 112" },
                { tag: "left of the first display", x: -1440, y: 25, width: 800, height: 600,
                  size: "800 \u00d7 600", position: "at -1440, 25" }
            ]
        }
        function test_frontWindowLines(data) {
            const spice = rig.makeSpice(true)
            rig.showWindow({ app: "Quill", id: "org.example.quill", title: "Notes", x: data.x, y: data.y,
                             width: data.width, height: data.height })
            rig.tick()
            const card = createTemporaryObject(frontMaker, top, { spice: spice })
            compare(findChild(card, "app").text, "Quill")
            compare(findChild(card, "title").text, "Notes")
            compare(findChild(card, "size").text, data.size)
            compare(findChild(card, "position").text, data.position)
            verify(!findChild(card, "nothingInFront").visible)
        }

        // Titles and names come from other programs: never markup.
        function test_outsideTextIsPlain() {
            const spice = rig.makeSpice(true)
            rig.showWindow({ app: "<i>Quill</i>", id: "", title: "<b>Draft</b> &amp; more", x: 0, y: 25, width: 400, height: 300 })
            rig.tick()
            const card = createTemporaryObject(frontMaker, top, { spice: spice })
            for (const name of ["app", "title"]) compare(findChild(card, name).textFormat, Text.PlainText)
            compare(findChild(card, "title").text, "<b>Draft</b> &amp; more")
            place(spice, "left")
            const list = createTemporaryObject(recentMaker, top, { placements: spice.placements, accent: spice.accent })
            compare(all(list, "app")[0].text, "<i>Quill</i>")
            compare(all(list, "app")[0].textFormat, Text.PlainText)
        }

        function test_noWindowAndNoTitle() {
            const spice = rig.makeSpice(true)
            const card = createTemporaryObject(frontMaker, top, { spice: spice })
            verify(findChild(card, "nothingInFront").visible)
            compare(findChild(card, "nothingInFront").text, "Bring a window to the front and Ostrel will describe it here.")
            verify(!findChild(card, "seatBadge").visible)
            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 0, y: 25, width: 400, height: 300 })
            rig.tick()
            verify(!findChild(card, "nothingInFront").visible)
            verify(!findChild(card, "title").visible)
            compare(findChild(card, "app").text, "Quill")
        }

        // The badge names the spice's last seat, whichever window comes to the front.
        function test_theBadgeKeepsTheLastSeat() {
            const spice = rig.makeSpice(true)
            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 0, y: 25, width: 400, height: 300 })
            rig.tick()
            const card = createTemporaryObject(frontMaker, top, { spice: spice })
            verify(!findChild(card, "seatBadge").visible)
            place(spice, "topLeft")
            verify(findChild(card, "seatBadge").visible)
            compare(findChild(card, "seatBadgeText").text, "TOP LEFT")
            rig.showWindow({ app: "Ink", id: "ink", x: 300, y: 300, width: 400, height: 300 })
            rig.tick()
            compare(findChild(card, "app").text, "Ink")
            compare(findChild(card, "seatBadgeText").text, "TOP LEFT")
        }

        function test_displayDetails_data() {
            return [
                { tag: "scale 1", display: { name: "Studio", width: 1920, height: 1080, scale: 1 },
                  details: "1920 \u00d7 1080", symbol: "display" },
                { tag: "scale 1.5: truncated", display: { name: "Odd", width: 1280, height: 800, scale: 1.5 },
                  details: "1280 \u00d7 800 @1x", symbol: "display" },
                { tag: "scale 2 with a notch", display: { name: "Built-in", width: 1512, height: 982, scale: 2, notch: true },
                  details: "1512 \u00d7 982 @2x \u00b7 notch", symbol: "laptopcomputer" }
            ]
        }
        function test_displayDetails(data) {
            const spice = rig.makeSpice(true)
            rig.setDisplays([data.display])
            rig.tick()
            const list = createTemporaryObject(displaysMaker, top, { screens: spice.screens, accent: spice.accent })
            compare(all(list, "display").length, 1)
            compare(all(list, "name")[0].text, data.display.name)
            compare(all(list, "details")[0].text, data.details)
            compare(all(list, "symbol")[0].name, data.symbol)
        }

        function test_mainOnExactlyOneRow_data() {
            return [
                { tag: "the second is main", main: [false, true, false], marked: 1 },
                { tag: "no main display", main: [false, false, false], marked: -1 }
            ]
        }
        function test_mainOnExactlyOneRow(data) {
            const spice = rig.makeSpice(true)
            rig.setDisplays(data.main.map((m, i) => ({ name: "Display " + i, width: 1280, height: 800, main: m })))
            rig.tick()
            const list = createTemporaryObject(displaysMaker, top, { screens: spice.screens, accent: spice.accent })
            const marks = all(list, "main")
            const symbols = all(list, "symbol")
            compare(marks.length, 3)
            for (let i = 0; i < 3; ++i) {
                compare(marks[i].visible, i === data.marked, "row " + i)
                compare(Qt.colorEqual(symbols[i].color, spice.accent), i === data.marked, "row " + i)
            }
        }

        function test_recentPlacements() {
            const spice = rig.makeSpice(true)
            const list = createTemporaryObject(recentMaker, top, { placements: spice.placements, accent: spice.accent })
            verify(findChild(list, "nothingYet").visible)
            compare(all(list, "placement").length, 0)
            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 0, y: 25, width: 400, height: 300 })
            place(spice, "right")
            list.placements = spice.placements
            verify(!findChild(list, "nothingYet").visible)
            compare(all(list, "placement").length, 1)
            compare(all(list, "app")[0].text, "Quill")
            compare(all(list, "seat")[0].text, "Right half")
            compare(all(list, "time")[0].text, "09:00")
        }
    }
}
