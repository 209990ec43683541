import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Testing
import Orvik.Shell

Item {
    id: top
    width: 960
    height: 640

    Component {
        id: dashboardComponent
        DashboardView {}
    }

    // The dashboard in a window of its own, as the shell shows it.
    Component {
        id: windowComponent
        Window {
            id: window
            required property Stall stall
            readonly property alias view: inside
            width: 960
            height: 640
            DashboardView { id: inside; anchors.fill: parent; stall: window.stall }
        }
    }

    TestCase {
        id: test
        name: "Dashboard"
        when: windowShown

        readonly property var lineUp: ["vantor", "brumel", "ostrel", "pellow", "hesk", "drummet", "lumbra", "nerrin", "zandor", "crimble"]

        function dashboard(stall, w, h) {
            const view = createTemporaryObject(dashboardComponent, top, { stall: stall, width: w || 960, height: h || 640 })
            verify(view)
            waitForRendering(view)
            return view
        }

        function row(view, id) {
            const r = findChild(view, "row-" + id)
            verify(r, "row " + id)
            return r
        }

        // Where an item stands in the dashboard's own coordinates.
        function place(view, item) {
            return item.mapToItem(view, 0, 0, item.width, item.height)
        }

        function sheetOf(view) {
            return findChild(view, "detail").current
        }

        function ownView(view, id) {
            return findChild(view, "testPane-" + id)
        }

        // The pointer moves into a row, or onto the detail pane's ground.
        function enter(r) { mouseMove(r, r.width / 2, r.height / 2) }
        function leave(view) { mouseMove(view, view.width - 10, view.height - 10) }

        function init() {
            TestCounts.reset()
            leave(top)
        }

        // While no tray shows the icons, one line under the panes says so and
        // what gives one; it goes once a tray is found.
        function test_aLineSaysWhileNoTrayIsFound() {
            const tray = fixture.tray(false)
            const view = createTemporaryObject(dashboardComponent, top, { stall: fixture.stall(), tray: tray, width: 960, height: 640 })
            waitForRendering(view)
            const line = findChild(view, "noTray")
            const text = findChild(view, "noTrayText")
            verify(line.visible)
            compare(text.text, PlatformWords.noTray)
            verify(!text.truncated, "the line fits")
            compare(findChild(view, "sidebar").height + line.height, 640)
            compare(findChild(view, "detail").height + line.height, 640)
            fixture.setFound(tray, true)
            verify(!line.visible)
            compare(findChild(view, "sidebar").height, 640)
            compare(findChild(view, "detail").height, 640)
        }

        function test_noLineWhereTheShellTellsNothing() {
            const view = dashboard(fixture.stall())
            verify(!findChild(view, "noTray").visible)
            compare(findChild(view, "detail").height, 640)
        }

        function test_wavesListTheStallInItsOrder() {
            const view = dashboard(fixture.stall())
            const expected = [[1, "IN THE CUP", "4"], [2, "NEXT BATCH", "4"], [3, "LATER", "2"]]
            for (const [wave, title, count] of expected) {
                const group = findChild(view, "wave-" + wave)
                verify(group.visible)
                compare(findChild(group, "waveTitle").text, title)
                compare(findChild(group, "waveCount").text, count)
            }
            let lastY = -1
            for (const id of test.lineUp) {
                const y = place(view, row(view, id)).y
                verify(y > lastY, id + " below the row before it")
                lastY = y
            }
        }

        function test_aWaveWithoutSpicesShowsNothing() {
            const view = dashboard(fixture.stall(["vantor", "pellow", "zandor"]))
            const empty = findChild(view, "wave-2")
            verify(!empty.visible)
            compare(findChild(findChild(view, "wave-1"), "waveCount").text, "2")
            compare(findChild(findChild(view, "wave-3"), "waveCount").text, "1")
            // Wave three's header follows the last row of wave one directly.
            const pellow = place(view, row(view, "pellow"))
            const later = place(view, findChild(view, "wave-3"))
            compare(later.y, pellow.y + pellow.height + 3)
        }

        function test_noRowIsHighlightedWithoutASpiceSelected_data() {
            return [
                { tag: "stored selection never arrives", seeds: { "stall.selection": "ghost" }, assign: undefined },
                { tag: "selection names no spice", seeds: {}, assign: "ghost" },
            ]
        }
        function test_noRowIsHighlightedWithoutASpiceSelected(data) {
            const stall = fixture.stall([], data.seeds)
            if (data.assign !== undefined) stall.selection = data.assign
            const view = dashboard(stall)
            for (const id of test.lineUp) {
                const r = row(view, id)
                tryCompare(findChild(r, "highlight"), "opacity", 0)
                compare(findChild(r, "name").color, Orvik.malaiDim)
            }
            compare(sheetOf(view), null)
            compare(findChild(view, "detailName"), null)

            mouseClick(row(view, "ostrel"))
            compare(stall.selection, "ostrel")
            tryVerify(() => sheetOf(view) && sheetOf(view).opacity === 1)
            compare(findChild(sheetOf(view), "detailName").text, "Ostrel")
        }

        // A window that is closed keeps no spice view following its spice: the
        // pane is made when the window shows, dropped when it hides, and made
        // anew when it shows again.
        function test_aClosedWindowKeepsNoPane() {
            const window = createTemporaryObject(windowComponent, top, { stall: fixture.stall() })
            verify(window)
            compare(ownView(window.view, "vantor"), null)
            window.show()
            tryVerify(() => ownView(window.view, "vantor") !== null)
            compare(TestCounts.count("vantor"), 1)
            window.hide()
            tryVerify(() => ownView(window.view, "vantor") === null)
            window.show()
            tryVerify(() => ownView(window.view, "vantor") !== null)
            compare(TestCounts.count("vantor"), 2)
            window.showMinimized()
            tryVerify(() => ownView(window.view, "vantor") === null)
        }

        function test_aNewSelectionReplacesThePane() {
            const view = dashboard(fixture.stall())
            const first = sheetOf(view)
            compare(first.opacity, 1, "the opening pane does not fade in")
            verify(ownView(view, "vantor"))

            mouseClick(row(view, "hesk"))
            const next = sheetOf(view)
            verify(next !== first)
            compare(next.spice.id, "hesk")
            compare(next.contentY, 0)
            tryCompare(next, "opacity", 1)
            tryVerify(() => ownView(view, "vantor") === null, 2000, "the old pane is gone")
        }

        function test_aTapSelectsAndStoresEvenTheSelectedRow() {
            const stall = fixture.stall()
            const view = dashboard(stall)
            compare(stall.selection, "vantor")
            tryCompare(findChild(row(view, "vantor"), "highlight"), "opacity", 1)

            mouseClick(row(view, "hesk"), 4, 4)  // the row's empty corner counts too
            compare(stall.selection, "hesk")
            compare(fixture.stored(stall, "stall.selection"), "hesk")
            tryCompare(findChild(row(view, "hesk"), "highlight"), "opacity", 1)
            tryCompare(findChild(row(view, "vantor"), "highlight"), "opacity", 0)
            tryCompare(findChild(row(view, "hesk"), "name"), "color", Orvik.malai)
            compare(findChild(row(view, "vantor"), "name").color, Orvik.malaiDim)

            fixture.forget(stall, "stall.selection")
            mouseClick(row(view, "hesk"))
            compare(stall.selection, "hesk")
            compare(fixture.stored(stall, "stall.selection"), "hesk")
        }

        function test_footerAndRowFollowTheSwitch() {
            const stall = fixture.stall()
            const view = dashboard(stall)
            const footer = findChild(view, "steepingCount")
            compare(footer.text, "4 of 10 steeping")
            for (const [i, id] of test.lineUp.entries())
                compare(findChild(view, "dot-" + id).on, i < 4, id)

            const lumbra = row(view, "lumbra")
            verify(findChild(lumbra, "rowIcon").dimmed)
            verify(!findChild(lumbra, "rowDot").on)
            mouseClick(lumbra)
            tryCompare(sheetOf(view), "opacity", 1)
            const toggle = findChild(sheetOf(view), "steepSwitch")
            verify(!toggle.checked)
            mouseClick(toggle)
            verify(stall.spice("lumbra").isEnabled)
            compare(fixture.stored(stall, "spice.lumbra.enabled"), true)
            compare(footer.text, "5 of 10 steeping")
            verify(findChild(view, "dot-lumbra").on)
            verify(findChild(lumbra, "rowDot").on)
            verify(!findChild(lumbra, "rowIcon").dimmed)
        }

        function test_theSwitchShowsTheModelAfterEveryToggle() {
            const stall = fixture.stall()
            const view = dashboard(stall)
            const spice = stall.spice("vantor")
            const toggle = findChild(sheetOf(view), "steepSwitch")
            verify(toggle.checked)

            mouseClick(toggle)
            verify(!spice.isEnabled)
            verify(!toggle.checked)
            // Switched from elsewhere (the onboarding), the switch still follows.
            stall.setEnabled(true, spice)
            verify(toggle.checked)
            stall.setEnabled(false, spice)
            verify(!toggle.checked)
        }

        function test_theDormantCardAddsTheSpice() {
            const stall = fixture.stall([], { "spice.brumel.enabled": false, "stall.selection": "brumel" })
            const view = dashboard(stall)
            const sheet = sheetOf(view)
            const card = findChild(sheet, "dormant")
            const picture = findChild(sheet, "detailIcon")
            verify(card.visible)
            verify(picture.dimmed)
            verify(!findChild(sheet, "steepSwitch").checked)
            compare(findChild(card, "dormantLine").text, "Brumel is not in the cup.")
            const add = findChild(card, "addButton")
            compare(add.text, "Add Brumel")
            compare(ownView(view, "brumel"), null)

            mouseClick(add)
            verify(stall.spice("brumel").isEnabled)
            compare(fixture.stored(stall, "spice.brumel.enabled"), true)
            verify(findChild(sheet, "steepSwitch").checked)
            verify(!picture.dimmed)
            verify(findChild(view, "dot-brumel").on)
            tryVerify(() => !card.visible)
            const own = ownView(view, "brumel")
            verify(own)
            compare(own.spice, stall.spice("brumel"))
            tryCompare(findChild(sheet, "ownView"), "opacity", 1)

            // Off again: the card comes back and the own view is dropped.
            mouseClick(findChild(sheet, "steepSwitch"))
            tryVerify(() => card.visible && card.opacity === 1)
            verify(picture.dimmed)
            tryVerify(() => ownView(view, "brumel") === null)
        }

        function test_theOwnViewIsMadeOncePerSwitchOrSelection() {
            const stall = fixture.stall()
            const view = dashboard(stall)
            compare(TestCounts.count("vantor"), 1)

            stall.setEnabled(false, stall.spice("brumel"))
            stall.setEnabled(true, stall.spice("hesk"))
            mouseClick(row(view, "vantor"))
            enter(row(view, "ostrel"))
            testClock.advanceMs(500)
            leave(view)
            waitForRendering(view)
            compare(TestCounts.count("vantor"), 1)

            stall.setEnabled(false, stall.spice("vantor"))
            stall.setEnabled(true, stall.spice("vantor"))
            tryVerify(() => ownView(view, "vantor") !== null)
            compare(TestCounts.count("vantor"), 2)

            mouseClick(row(view, "ostrel"))
            mouseClick(row(view, "vantor"))
            tryVerify(() => sheetOf(view).spice.id === "vantor" && sheetOf(view).opacity === 1)
            compare(TestCounts.count("vantor"), 3)
            compare(TestCounts.count("ostrel"), 1)
        }

        // Each step: [ms since the first entry, "enter" or "leave" or the
        // expected showReason].
        function test_theReasonShowsWhenAWaitEndsOverTheRow_data() {
            return [
                { tag: "rest 0.3 s and leave", steps: [[0, "enter"], [300, "leave"], [400, false], [1000, false]] },
                { tag: "rest 0.4 s", steps: [[0, "enter"], [399, false], [400, true], [450, "leave"], [450, false]] },
                { tag: "leave at 0.1 s, back at 0.3 s", steps: [[0, "enter"], [100, "leave"], [300, "enter"], [399, false], [400, true]] },
                { tag: "back after the wait ended", steps: [[0, "enter"], [100, "leave"], [500, "enter"], [899, false], [900, true]] },
            ]
        }
        function test_theReasonShowsWhenAWaitEndsOverTheRow(data) {
            const view = dashboard(fixture.stall())
            const r = row(view, "drummet")
            let now = 0
            for (const [at, what] of data.steps) {
                testClock.advanceMs(at - now)
                now = at
                if (what === "enter") enter(r)
                else if (what === "leave") leave(view)
                else compare(r.showReason, what, "showReason at " + at + " ms")
            }
            compare(r.hovering, data.steps[data.steps.length - 1][1] === true)
        }

        function test_theReasonGrowsTheRowAndMovesTheRowsBelow() {
            const longReason = "Tells you how much charge is left and how long it will last, before it runs out."
            const view = dashboard(fixture.stall([], {}, { hesk: longReason }))
            const r = row(view, "hesk")
            const below = row(view, "drummet")
            const height = r.height
            const belowY = place(view, below).y
            compare(findChild(r, "role").text, "Battery")

            enter(r)
            testClock.advanceMs(400)
            tryCompare(findChild(r, "reason"), "opacity", 1)
            verify(!findChild(r, "role").visible)
            compare(findChild(r, "reason").text, longReason)
            verify(findChild(r, "reason").lineCount > 1, "the reason wraps")
            // Row spacing 11 on both sides of the 4-point spacer keeps it off the dot.
            const reason = place(view, findChild(r, "reason"))
            compare(place(view, findChild(r, "rowDot")).x - (reason.x + reason.width), 26)
            verify(r.height > height)
            compare(place(view, below).y - belowY, r.height - height)

            leave(view)
            verify(!r.showReason)
            tryCompare(r, "height", height)
            verify(findChild(r, "role").visible)
            compare(place(view, below).y, belowY)
        }

        function scroller(view) { return findChild(view, "spiceListScroller") }

        // Wholly in the sidebar's view, clear of the fading edges.
        function inView(view, id) {
            const s = scroller(view)
            const r = row(view, id).mapToItem(s, 0, 0, 1, row(view, id).height)
            return r.y >= 0 && r.y + r.height <= s.height
        }

        function ring(item) { return findChild(item, "focusRing") }

        // The sidebar is one stop of Tab; the arrows move between rows, and
        // Return, Enter or Space selects the row's spice, as a tap does.
        function test_keyboardWalksTheSidebar_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }, { tag: "Space", key: Qt.Key_Space }]
        }
        function test_keyboardWalksTheSidebar(data) {
            const stall = fixture.stall([], { "stall.selection": "brumel" })
            const view = dashboard(stall, 840, 560)
            view.forceActiveFocus()
            verify(!ring(row(view, "brumel")).visible)
            keyClick(Qt.Key_Tab)
            verify(scroller(view).activeFocus)
            verify(ring(row(view, "brumel")).visible, "the keyboard comes in on the selected row")
            compare(ring(row(view, "brumel")).border.color, Orvik.malai)

            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            verify(ring(row(view, "vantor")).visible, "the first row stops the arrow")
            verify(!ring(row(view, "brumel")).visible)
            for (let i = 0; i < 9; ++i)
                keyClick(Qt.Key_Down)
            verify(ring(row(view, "crimble")).visible)
            verify(inView(view, "crimble"), "the keyboard's row scrolls into view")
            compare(stall.selection, "brumel", "the arrows only move the keyboard")

            keyClick(data.key)
            compare(stall.selection, "crimble")
            compare(fixture.stored(stall, "stall.selection"), "crimble")
            tryVerify(() => sheetOf(view).spice.id === "crimble")

            // Then Tab leaves the list for the detail header's switch.
            keyClick(Qt.Key_Tab)
            tryVerify(() => findChild(sheetOf(view), "steepSwitch").activeFocus)
            const toggle = findChild(sheetOf(view), "steepSwitch")
            verify(ring(toggle).visible)
            verify(!ring(row(view, "crimble")).visible)
            keyClick(Qt.Key_Space)
            verify(stall.spice("crimble").isEnabled)
        }

        function test_aTapMovesTheKeyboardRow() {
            const stall = fixture.stall()
            const view = dashboard(stall)
            mouseClick(row(view, "pellow"))
            scroller(view).forceActiveFocus(Qt.TabFocusReason)
            verify(ring(row(view, "pellow")).visible)
            verify(!ring(row(view, "vantor")).visible)
        }

        function test_theSelectedRowIsKeptInView_data() {
            return [
                { tag: "stored last row", selection: "crimble", then: "vantor" },
                { tag: "first row, then the last", selection: "vantor", then: "crimble" },
            ]
        }
        function test_theSelectedRowIsKeptInView(data) {
            const stall = fixture.stall([], { "stall.selection": data.selection })
            const view = dashboard(stall, 840, 560)
            tryVerify(() => inView(view, data.selection), 1000, "shown at the start")
            stall.selection = data.then
            verify(inView(view, data.then))
            view.height = 420
            waitForRendering(view)
            verify(inView(view, data.then), "and when the window shrinks")
        }

        function test_aCutEdgeFades_data() {
            return [{ tag: "minimum", h: 560, cut: true }, { tag: "tall", h: 1100, cut: false }]
        }
        function test_aCutEdgeFades(data) {
            const view = dashboard(fixture.stall(), 840, data.h)
            const top = findChild(view, "topFade")
            const bottom = findChild(view, "bottomFade")
            const s = scroller(view)
            verify(!top.visible)
            tryCompare(bottom, "opacity", data.cut ? 1 : 0)
            if (!data.cut)
                return
            compare(bottom.y + bottom.height, s.height)
            s.contentY = s.contentHeight - s.height
            tryCompare(bottom, "opacity", 0)
            tryCompare(top, "opacity", 1)
        }

        function test_everythingFitsAtTheWindowSizes_data() {
            return [{ tag: "minimum", w: 840, h: 560 }, { tag: "initial", w: 960, h: 640 }]
        }
        function test_everythingFitsAtTheWindowSizes(data) {
            const stall = fixture.stall([], { "stall.selection": "nerrin" })
            const view = dashboard(stall, data.w, data.h)
            const detail = findChild(view, "detail")
            compare(place(view, findChild(view, "sidebar")).width, 268)
            compare(place(view, detail).x, 269)
            compare(detail.width, data.w - 269)

            const footer = place(view, findChild(view, "counterfoil"))
            compare(footer.y + footer.height, data.h)
            const count = place(view, findChild(view, "steepingCount"))
            const dots = place(view, findChild(view, "steepDots"))
            verify(count.x + count.width < dots.x, "count clear of the dots")
            verify(dots.x + dots.width <= 268 - 18)

            // The list scrolls so that its last row can be reached.
            const scroller = findChild(view, "spiceListScroller")
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            const last = row(view, "crimble").mapToItem(scroller, 0, 0, 1, row(view, "crimble").height)
            verify(last.y >= 0 && last.y + last.height <= scroller.height, "last row in view")

            const sheet = sheetOf(view)
            const card = place(view, findChild(sheet, "dormant"))
            compare(card.width, detail.width - 56)
            verify(card.height >= 280)
            verify(card.y + card.height <= data.h, "card on screen")
            const toggle = place(view, findChild(sheet, "steepSwitch"))
            const summary = place(view, findChild(sheet, "detailSummary"))
            compare(findChild(sheet, "detailName").lineCount, 1)
            verify(toggle.x + toggle.width <= data.w - 28, "switch inside the pane")
            verify(summary.x + summary.width + 36 <= toggle.x, "the spacer and its two spacings before the switch")
            const add = place(view, findChild(sheet, "addButton"))
            verify(add.x >= card.x && add.x + add.width <= card.x + card.width)
        }

        // The words this desktop uses fit where they stand: each role on its
        // one line in the sidebar, and the no-tray line under the panes, at
        // the window's smallest and first sizes.
        function test_theDesktopsWordsFit_data() {
            return [{ tag: "minimum", w: 840, h: 560 }, { tag: "initial", w: 960, h: 640 }]
        }
        function test_theDesktopsWordsFit(data) {
            const stall = fixture.stall([], {}, {}, true)
            const view = createTemporaryObject(dashboardComponent, top,
                                               { stall: stall, tray: fixture.tray(false), width: data.w, height: data.h })
            waitForRendering(view)
            for (const id of lineUp) {
                const role = findChild(row(view, id), "role")
                compare(role.text, stall.spice(id).role)
                verify(!role.truncated, id + ": " + role.text)
            }
            compare(findChild(row(view, "crimble"), "role").text, PlatformWords.shelfRole)
            const noTray = findChild(view, "noTrayText")
            verify(noTray.visible)
            verify(!noTray.truncated, noTray.text)
        }

        // A short name that fits never breaks inside a word (it did: "Hes" / "k").
        function test_everyNameStandsOnOneLine_data() {
            return ["vantor", "brumel", "ostrel", "pellow", "hesk", "drummet", "lumbra", "nerrin", "zandor", "crimble"]
                .map(id => ({ tag: id, id: id }))
        }
        function test_everyNameStandsOnOneLine(data) {
            const view = dashboard(fixture.stall([], { "stall.selection": data.id }), 960, 640)
            const name = findChild(sheetOf(view), "detailName")
            tryCompare(name, "lineCount", 1)
        }

        function test_screenshot_data() {
            return [
                { tag: "dashboard", selection: "pellow", hover: "", w: 960, h: 640 },
                { tag: "dashboard-dormant", selection: "lumbra", hover: "hesk", w: 960, h: 640,
                  reasons: { hesk: "Tells you how much charge is left and how long it will last." } },
                { tag: "dashboard-minimum", selection: "crimble", hover: "", w: 840, h: 560 },
                { tag: "look-focus-sidebar", selection: "vantor", hover: "", w: 840, h: 560,
                  keys: [Qt.Key_Tab, Qt.Key_Down, Qt.Key_Down] },
                { tag: "look-focus-switch", selection: "vantor", hover: "", w: 840, h: 560, focus: "steepSwitch" },
            ]
        }
        function test_screenshot(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const view = dashboard(fixture.stall([], { "stall.selection": data.selection }, data.reasons || {}), data.w, data.h)
            if (data.hover) {
                enter(row(view, data.hover))
                testClock.advanceMs(400)
                tryCompare(findChild(row(view, data.hover), "reason"), "opacity", 1)
            }
            if (data.keys) {
                view.forceActiveFocus()
                for (const key of data.keys)
                    keyClick(key)
            }
            if (data.focus)
                findChild(sheetOf(view), data.focus).forceActiveFocus(Qt.TabFocusReason)
            waitForRendering(view)
            const path = fixture.screenshotPath(data.tag + ".png")
            grabImage(view).save(path)
            verify(fixture.exists(path), path)
        }
    }
}
