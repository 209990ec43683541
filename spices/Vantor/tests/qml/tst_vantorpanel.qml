import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Vantor

Item {
    id: top
    width: 640
    height: 700

    Component { id: panelMaker; VantorPanel { width: 600 } }
    Component { id: sectionMaker; VantorMenuSection { width: 260 } }

    TestCase {
        name: "VantorPanel"
        when: windowShown

        function makePanel(seeds) {
            return createTemporaryObject(panelMaker, top, { spice: rig.makeSpice(seeds) })
        }
        function tile(panel, name, part) { return findChild(findChild(panel, name), part) }
        function reveal(spice, times) {
            for (let i = 0; i < times; ++i) { spice.toggleCollapsed(); spice.toggleCollapsed() }
        }

        function test_showButtonExpandsAndCounts() {
            const panel = makePanel({ "vantor.collapsed": true })
            compare(findChild(panel, "stateDot").on, false)
            compare(findChild(panel, "stateText").text, "Hidden items are off the bar.")
            const button = findChild(panel, "toggleButton")
            compare(button.text, "Show")
            mouseClick(button)
            compare(panel.spice.revealsToday, 1)
            compare(findChild(panel, "stateDot").on, true)
            compare(findChild(panel, "stateText").text, "Hidden items are showing.")
            compare(button.text, "Hide")
            compare(tile(panel, "openedTile", "value").text, "1")
        }

        function test_openedTileTurnsRustPastSeven_data() {
            return [
                { tag: "7", reveals: 7, detail: "How often you went looking", rust: false },
                { tag: "8", reveals: 8, detail: "Often \u2014 maybe move one out", rust: true }
            ]
        }
        function test_openedTileTurnsRustPastSeven(row) {
            const panel = makePanel({ "vantor.collapsed": true, "vantor.autoCollapse": 0 })
            reveal(panel.spice, row.reveals)
            compare(tile(panel, "openedTile", "value").text, String(row.reveals))
            compare(tile(panel, "openedTile", "detail").text, row.detail)
            compare(tile(panel, "openedTile", "value").color,
                    row.rust ? Qt.rgba(210 / 255, 84 / 255, 42 / 255, 1) : panel.spice.accent)
        }

        // At the dashboard's narrowest pane a detail wraps onto two lines; the
        // three tiles still stand one height.
        function test_tilesShareOneHeight_data() {
            return [{ tag: "narrowest pane", width: 515 }, { tag: "wide", width: 600 }]
        }
        function test_tilesShareOneHeight(row) {
            const panel = makePanel({ "vantor.collapsed": true, "vantor.autoCollapse": 0 })
            panel.width = row.width
            reveal(panel.spice, 8)
            waitForRendering(panel)
            const tiles = ["openedTile", "lastTile", "hidesTile"].map(name => findChild(panel, name))
            if (row.width === 515)
                verify(tile(panel, "openedTile", "detail").lineCount > 1, "the detail wraps")
            compare(tiles.map(t => t.height), tiles.map(() => tiles[0].height))
            compare(tiles.map(t => t.y), [tiles[0].y, tiles[0].y, tiles[0].y])
        }

        function test_lastOpenedShowsTheTimeOfDay() {
            const panel = makePanel({ "vantor.collapsed": true })
            compare(tile(panel, "lastTile", "value").text, "\u2014")
            compare(tile(panel, "lastTile", "detail").text, "Not yet today")
            rig.advanceMs(5 * 60 * 1000)
            panel.spice.toggleCollapsed()
            const shown = tile(panel, "lastTile", "value").text
            verify(/^0?9[:.]05(\s?[AaPp]\.?[Mm]\.?)?$/.test(shown), shown)
            compare(tile(panel, "lastTile", "detail").text, "Most recent look")
        }

        function test_hidesAfterTile_data() {
            return [
                { tag: "never", stored: 0, shown: "Never" },
                { tag: "default", stored: undefined, shown: "8s" },
                { tag: "4", stored: 4, shown: "4s" },
                { tag: "15", stored: 15, shown: "15s" },
                { tag: "4.9 truncates", stored: 4.9, shown: "4s" },
                { tag: "off the picker", stored: 10, shown: "10s" },
                { tag: "not a number", stored: NaN, shown: "Never" },
                { tag: "infinite", stored: Infinity, shown: "Never" },
                { tag: "negative", stored: -5.5, shown: "Never" },
                { tag: "enormous", stored: 1e12, shown: "Never" },
                { tag: "23 days", stored: 1987200, shown: "1987200s" },
                { tag: "30 days", stored: 2592000, shown: "2592000s" },
                { tag: "a century", stored: 3.2e9, shown: "3200000000s" },
                { tag: "past 64 bits", stored: 1e19, shown: "Never" },
                { tag: "a string", stored: "4", shown: "8s" }
            ]
        }
        function test_hidesAfterTile(row) {
            const seeds = row.stored === undefined ? {} : { "vantor.autoCollapse": row.stored }
            const panel = makePanel(seeds)
            compare(tile(panel, "hidesTile", "value").text, row.shown)
            compare(tile(panel, "hidesTile", "detail").text, "Then it tidies itself away")
        }

        function test_pickerAndToggleStoreTheSettings() {
            const panel = makePanel({})
            const picker = findChild(panel, "delayPicker")
            compare(picker.displayText, "8 seconds")
            picker.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(picker.displayText, "15 seconds")
            compare(panel.spice.autoCollapseAfter, 15)
            compare(rig.stored("vantor.autoCollapse"), 15)
            compare(tile(panel, "hidesTile", "value").text, "15s")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(rig.stored("vantor.autoCollapse"), 0)
            compare(tile(panel, "hidesTile", "value").text, "Never")

            const toggle = findChild(panel, "hoverToggle")
            compare(toggle.checked, true)
            mouseClick(toggle)
            compare(panel.spice.revealOnHover, false)
            compare(rig.stored("vantor.revealOnHover"), false)
        }

        // Tab walks the pane's controls in reading order; each shows the kit's ring.
        function test_keyboardWalksTheControls() {
            const panel = makePanel({})
            const button = findChild(panel, "toggleButton")
            const box = findChild(panel, "hoverToggle")
            const picker = findChild(panel, "delayPicker")
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(box.activeFocus)
            const ring = findChild(box, "focusRing")
            verify(ring.visible)
            compare(ring.border.color, Orvik.malai)
            compare(box.indicator.name, "checkmark.square.fill")
            compare(box.indicator.color, panel.spice.accent)
            keyClick(Qt.Key_Space)
            compare(panel.spice.revealOnHover, false)
            compare(rig.stored("vantor.revealOnHover"), false)
            compare(box.indicator.name, "square")
            keyClick(Qt.Key_Tab)
            verify(picker.activeFocus)
            verify(!ring.visible)
            verify(findChild(picker, "focusRing").visible)
        }

        function test_settingsShareTheLeadingEdge() {
            const panel = makePanel({})
            const box = findChild(panel, "hoverToggle").indicator
            const label = findChild(panel, "delayLabel")
            compare(box.mapToItem(panel, 0, 0).x, label.mapToItem(panel, 0, 0).x)
        }

        function test_helpTextWrapsAndIsNeverCut() {
            const panel = makePanel({})
            const help = findChild(panel, "helpText")
            // Linux trays hide nothing: the help says what the divider does here.
            compare(help.text, PlatformWords.hiderHelp)
            verify(!help.text.includes("left of"))
            for (const width of [600, 320]) {
                panel.width = width
                waitForRendering(panel)
                verify(help.lineCount >= 2)
                verify(!help.truncated)
                compare(help.height, help.implicitHeight)
            }
        }

        // Only where the tray keeps its panel to itself does the toggle say
        // that it does nothing; the words wrap, never cut.
        function test_hoverToggleSaysWhereItHasNoEffect_data() {
            return [{ tag: "a panel that is seen", sees: true }, { tag: "a panel kept to itself", sees: false }]
        }
        function test_hoverToggleSaysWhereItHasNoEffect(row) {
            rig.setSeesPanel(row.sees)
            const panel = makePanel({})
            rig.setSeesPanel(true)
            const note = findChild(panel, "hoverUnseen")
            compare(note.visible, !row.sees)
            compare(note.text, PlatformWords.revealOnHoverUnseen)
            if (row.sees)
                return
            for (const width of [600, 320]) {
                panel.width = width
                waitForRendering(panel)
                verify(!note.truncated)
                compare(note.height, note.implicitHeight)
                verify(note.x + note.width <= panel.width)
            }
            verify(findChild(panel, "hoverToggle").y + findChild(panel, "hoverToggle").height <= note.y + 1)
        }

        function test_menuSectionToggles() {
            const section = createTemporaryObject(sectionMaker, top,
                                                  { spice: rig.makeSpice({ "vantor.collapsed": true }) })
            compare(findChild(section, "label").text, "Show hidden items")
            compare(findChild(section, "chevrons").name, "chevron.left.2")
            mouseClick(section)
            compare(section.spice.revealsToday, 1)
            compare(section.spice.isCollapsed, false)
            compare(findChild(section, "label").text, "Hide items")
            compare(findChild(section, "chevrons").name, "chevron.right.2")
        }
    }
}
