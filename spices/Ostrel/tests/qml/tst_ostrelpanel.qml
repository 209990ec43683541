import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Ostrel

Item {
    id: top
    width: 1500
    height: 900

    Component { id: panelMaker; OstrelPanel {} }

    TestCase {
        name: "OstrelPanel"
        when: windowShown

        function makePanel(trusted, width) {
            const panel = createTemporaryObject(panelMaker, top, { spice: rig.makeSpice(trusted), width: width })
            // Laid out to the last button, for the pointer to find them.
            waitForRendering(panel)
            return panel
        }
        function seats(panel) {
            const children = findChild(panel, "seatGrid").children
            const out = []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName.startsWith("seat-")) out.push(children[i])
            }
            return out
        }
        function distinct(values) { return values.filter((v, i) => values.indexOf(v) === i).length }

        // One 116-wide column and 9 between: as many as fit, the spare width shared.
        function test_columnsFollowTheWidth_data() {
            return [
                { tag: "room for one", width: 116, columns: 1 },
                { tag: "just short of two", width: 240, columns: 1 },
                { tag: "two", width: 241, columns: 2 },
                { tag: "three", width: 400, columns: 3 },
                { tag: "the dashboard's pane", width: 635, columns: 5 },
                { tag: "all ten in a row", width: 1241, columns: 10 }
            ]
        }
        function test_columnsFollowTheWidth(data) {
            const panel = makePanel(true, data.width)
            const buttons = seats(panel)
            compare(buttons.length, 10)
            compare(distinct(buttons.map(b => b.x)), data.columns)
            compare(distinct(buttons.map(b => b.y)), Math.ceil(10 / data.columns))
            const last = buttons[data.columns - 1]
            fuzzyCompare(last.x + last.width, data.width, 0.01)
            verify(buttons[0].width >= 116)
            // Rows fill in the seats' order.
            compare(buttons.map(b => b.seat.rawValue), Seats.allCases.map(s => s.rawValue))
            if (data.columns > 1)
                verify(buttons[1].x > buttons[0].x && buttons[1].y === buttons[0].y)
        }

        // Tab reaches every seat in turn, and the one it is on shows the kit's ring alone.
        function test_tabShowsTheRingOnEachSeat() {
            const panel = makePanel(true, 635)
            const buttons = seats(panel)
            buttons.forEach(b => verify(!findChild(b, "focusRing").visible))
            panel.forceActiveFocus()
            const reached = []
            for (let i = 0; i < 30 && reached.length < buttons.length; ++i) {
                keyClick(Qt.Key_Tab)
                const at = buttons.indexOf(panel.Window.activeFocusItem)
                if (at < 0) continue
                reached.push(buttons[at].seat.rawValue)
                compare(buttons.map(b => findChild(b, "focusRing").visible), buttons.map((b, j) => j === at))
                compare(findChild(buttons[at], "focusRing").border.color, Orvik.malai)
            }
            compare(reached, Seats.allCases.map(s => s.rawValue))
        }

        function test_withoutWindowControlTheNoticeStandsAndTheGridIsDimmed() {
            const panel = makePanel(false, 635)
            const notice = findChild(panel, "notice")
            const grid = findChild(panel, "seatGrid")
            verify(notice.visible)
            verify(!findChild(panel, "frontWindow").visible)
            verify(!grid.enabled)
            compare(grid.opacity, 0.4)
            // Notice, heading, seats, then the displays and the recent list.
            const inPanel = name => findChild(panel, name).mapToItem(panel, 0, 0).y
            verify(inPanel("notice") < inPanel("seatsHeading"))
            verify(inPanel("seatsHeading") < inPanel("seatGrid"))
            verify(inPanel("seatGrid") < inPanel("displays"))
            compare(inPanel("displays"), inPanel("recent"))

            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 100, y: 100, width: 400, height: 300 })
            const asked = rig.requests()
            mouseClick(seats(panel)[0])
            compare(rig.requests(), asked)
            compare(panel.spice.lastSeat, undefined)

            // Where to act, for the reason window control is missing.
            const how = findChild(notice, "howToGrant")
            verify(!how.visible)
            compare(findChild(notice, "why").text, PlatformWords.placerNeeds)
            mouseClick(findChild(notice, "grantButton"))
            verify(how.visible)
            compare(how.text, PlatformWords.windowControlHowTo(panel.spice.denial))
            verify(how.text !== PlatformWords.windowControlHowTo(0))

            // Allowed: within one poll the card replaces the notice and the grid wakes.
            rig.setTrusted(true)
            rig.tick()
            verify(!notice.visible)
            verify(findChild(panel, "frontWindow").visible)
            verify(grid.enabled)
            compare(grid.opacity, 1)
        }

        function test_aSeatButtonPlacesTheWindowInFront() {
            const panel = makePanel(true, 635)
            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 100, y: 100, width: 400, height: 300 })
            const centre = seats(panel)[8]
            compare(centre.seat.rawValue, "centre")
            mouseClick(centre)
            compare(panel.spice.lastSeat.rawValue, "centre")
            compare(rig.lastRequest(), Qt.rect(216, 112, 1008, 701))
            // This program's own window is never moved.
            rig.showOurs()
            const asked = rig.requests()
            mouseClick(seats(panel)[0])
            compare(rig.requests(), asked)
            compare(panel.spice.lastSeat.rawValue, "centre")
        }

        // The miniature, 40 high: the seat's share of it inside a 1.5 margin; brass under the pointer.
        function test_seatButtonDrawsItsSeat() {
            const panel = makePanel(true, 635)
            const bottomRight = seats(panel)[7]
            const miniature = findChild(bottomRight, "miniature")
            const shape = findChild(bottomRight, "seatShape")
            compare(miniature.height, 40)
            fuzzyCompare(shape.x, 1.5 + (miniature.width - 3) / 2, 0.001)
            compare(shape.y, 1.5 + 18.5)
            fuzzyCompare(shape.x + shape.width, miniature.width - 1.5, 0.001)
            compare(shape.y + shape.height, 40 - 1.5)
            compare(findChild(bottomRight, "title").text, "Bottom right")
            compare(shape.color, Orvik.brassDim)
            mouseMove(bottomRight, 10, 10)
            tryCompare(shape, "color", Orvik.brass)
        }
    }
}
