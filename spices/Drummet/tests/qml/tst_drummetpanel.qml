import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Drummet

Item {
    id: top
    width: 680
    height: 640

    Component { id: panelMaker; DrummetPanel { width: 635 } }

    TestCase {
        name: "DrummetPanel"
        when: windowShown

        // One of each kind, largest first: 300 + 40 + 12 MB.
        readonly property var threeKinds: [
            { kind: "Large file", path: "Videos/film.mkv", bytes: 300e6, note: "In Videos" },
            { kind: "Cache", path: ".cache/thumbnails", bytes: 40e6, note: "Cache for thumbnails" },
            { kind: "Left behind", path: ".var/app/org.example.Gone", bytes: 12e6,
              note: "No installed app claims org.example.Gone, untouched for months" }
        ]

        function makePanel() {
            return createTemporaryObject(panelMaker, top, { spice: rig.makeSpice() })
        }
        function scanned(panel, findings) {
            rig.script(findings)
            panel.spice.scan()
            rig.finishScan()
            tryCompare(panel.spice, "isScanning", false, 5000)
        }
        // Moves what is chosen and takes the Trash's answer.
        function moved(panel) {
            panel.spice.clear()
            rig.finishMoves()
            wait(0)
        }
        function shown(panel, name) {
            const item = findChild(panel, name)
            return item !== null && item.visible
        }
        function rows(panel) {
            const view = findChild(panel, "list")
            waitForItemPolished(panel)
            view.forceLayout()
            const out = []
            for (let i = 0; i < view.count; ++i) out.push(view.itemAtIndex(i))
            return out
        }
        function names(panel) {
            return rows(panel).map(r => findChild(r, "name").text)
        }
        function tabTitles(panel) {
            const strip = findChild(panel, "tabs")
            const out = []
            for (let i = 0; i < strip.children.length; ++i) {
                const c = strip.children[i]
                if (c.objectName.startsWith("tab-"))
                    out.push(findChild(c, "title").text + " " + findChild(c, "size").text)
            }
            return out
        }

        // What stands below the header in each of the three states, and the header with it.
        function test_threeStates_data() {
            return [
                { tag: "before the first scan", findings: null, scanning: false,
                  below: ["empty"], label: "Scan home folder" },
                { tag: "while a scan runs, after findings were shown", findings: threeKinds, scanning: true,
                  below: [], label: "Scanning\u2026" },
                { tag: "with findings", findings: threeKinds, scanning: false,
                  below: ["tabs", "actions", "list", "footer"], label: "Scan home folder" },
                { tag: "after a scan that found nothing", findings: [], scanning: false,
                  below: ["empty"], label: "Scan home folder" }
            ]
        }
        function test_threeStates(data) {
            const panel = makePanel()
            if (data.findings !== null)
                scanned(panel, data.findings)
            if (data.scanning)
                panel.spice.scan()
            for (const name of ["empty", "tabs", "actions", "list", "footer"])
                compare(shown(panel, name), data.below.includes(name), name)
            const button = findChild(panel, "scanButton")
            compare(button.text, data.label)
            compare(button.enabled, !data.scanning)
            compare(shown(panel, "spinner"), data.scanning)
            compare(shown(panel, "reclaimed"), false)
        }

        // Switched off and on mid-scan: the empty box and a scan button to
        // press, until the earlier scan's findings arrive.
        function test_aRestMidScan() {
            const panel = makePanel()
            rig.script(threeKinds)
            panel.spice.scan()
            rig.restAndSteep(panel.spice)
            verify(shown(panel, "empty"))
            verify(findChild(panel, "scanButton").enabled)
            verify(!shown(panel, "spinner"))
            rig.finishScan()
            tryVerify(() => shown(panel, "list"), 5000)
            compare(names(panel).length, 3)
        }

        function test_emptyBoxSaysWhatItLooksFor() {
            const panel = makePanel()
            compare(findChild(panel, "emptyTitle").text, "Nothing scanned yet.")
            compare(findChild(panel, "emptyDetail").text,
                    "Drummet looks through your caches, your large files, and the data of Flatpak apps you no longer have.")
            verify(findChild(panel, "emptyDetail").width <= 400)
            verify(findChild(panel, "empty").height >= 240)
        }

        // The scan button starts a scan, and its result replaces what was shown.
        function test_scanButtonScans() {
            const panel = makePanel()
            rig.script(threeKinds)
            mouseClick(findChild(panel, "scanButton"))
            verify(panel.spice.isScanning)
            mouseClick(findChild(panel, "scanButton"))
            compare(rig.scansStarted(), 1)
            rig.finishScan()
            tryCompare(panel.spice, "isScanning", false, 5000)
            compare(names(panel), ["film.mkv", "thumbnails", "org.example.Gone"])
            compare(findChild(rows(panel)[0], "size").text, "300 MB")
            compare(findChild(rows(panel)[0], "note").text, "In Videos")
        }

        // Every kind that holds a byte has a tab, after "Everything", in declaration order.
        function test_tabs_data() {
            return [
                { tag: "all three kinds", findings: threeKinds,
                  tabs: ["Everything 352 MB", "Cache 40 MB", "Large file 300 MB", "Left behind 12 MB"] },
                { tag: "large files only", findings: [threeKinds[0], { kind: "Large file", path: "Downloads/a.iso", bytes: 150e6 }],
                  tabs: ["Everything 450 MB", "Large file 450 MB"] }
            ]
        }
        function test_tabs(data) {
            const panel = makePanel()
            scanned(panel, data.findings)
            compare(tabTitles(panel), data.tabs)
        }

        function test_pickingATabShowsItsKind() {
            const panel = makePanel()
            scanned(panel, threeKinds.concat([{ kind: "Cache", path: ".cache/fonts", bytes: 25e6 }]))
            const everything = findChild(panel, "tab-Everything")
            const cache = findChild(panel, "tab-Cache")
            verify(everything.active)
            // The tabs are laid out once the findings arrive: a click sent
            // before their row is polished lands where the tab is not yet.
            tryVerify(() => {
                waitForItemPolished(cache.parent)
                mouseClick(cache)
                return panel.spice.showing === "Cache"
            }, 5000)
            verify(cache.active && !everything.active)
            compare(names(panel), ["thumbnails", "fonts"])
            // Active: the accent, no rim; the others a 1-point rim on the kettle.
            const pill = findChild(cache, "pill")
            compare(pill.color, panel.spice.accent)
            compare(pill.border.width, 0)
            compare(findChild(everything, "pill").color, Orvik.kettle)
            compare(findChild(everything, "pill").border.width, 1)
            compare(findChild(cache, "title").color, Orvik.stall)
            mouseClick(everything)
            compare(panel.spice.showing, "")
            compare(names(panel).length, 4)
        }

        // Tab reaches each kind's tab in turn, the one it is on shows the kit's
        // ring alone, and Space picks it.
        function test_tabShowsTheRingOnEachKindsTab() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            const names = ["Everything", "Cache", "Large file", "Left behind"]
            const tabs = names.map(n => findChild(panel, "tab-" + n))
            tabs.forEach(t => verify(!findChild(t, "focusRing").visible))
            panel.forceActiveFocus()
            const reached = []
            for (let i = 0; i < 20 && reached.length < tabs.length; ++i) {
                keyClick(Qt.Key_Tab)
                const at = tabs.indexOf(panel.Window.activeFocusItem)
                if (at < 0) continue
                reached.push(names[at])
                compare(tabs.map(t => findChild(t, "focusRing").visible), tabs.map((t, j) => j === at))
            }
            compare(reached, names)
            keyClick(Qt.Key_Space)
            compare(panel.spice.showing, "Left behind")
        }

        // Once the kind shown has nothing left its tab goes and no tab is active.
        function test_aVanishedActiveTab() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            for (const kind of ["Large file", "Left behind"]) {
                panel.spice.showing = kind
                mouseClick(findChild(panel, "selectNone"))
            }
            panel.spice.showing = "Cache"
            moved(panel)
            compare(rig.trashed(), [".cache/thumbnails"])
            compare(tabTitles(panel), ["Everything 312 MB", "Large file 300 MB", "Left behind 12 MB"])
            verify(!findChild(panel, "tab-Everything").active)
            compare(rows(panel).length, 0)
            mouseClick(findChild(panel, "selectAll"))
            compare(panel.spice.selectedBytes, 0)
            compare(findChild(panel, "reclaimed").text, "Moved 40 MB to the Trash")
        }

        // It counts and moves every kind's chosen findings, not only the shown kind's.
        function test_moveToTrashNeedsSomethingChosen_data() {
            return [
                { tag: "all chosen", none: [], enabled: true, selected: "352 MB selected" },
                { tag: "nothing chosen", none: ["Cache", "Large file", "Left behind"], enabled: false, selected: "0 MB selected" },
                { tag: "only another kind chosen", none: ["Cache", "Left behind"], enabled: true, selected: "300 MB selected" }
            ]
        }
        function test_moveToTrashNeedsSomethingChosen(data) {
            const panel = makePanel()
            scanned(panel, threeKinds)
            for (const kind of data.none) {
                panel.spice.showing = kind
                mouseClick(findChild(panel, "selectNone"))
            }
            panel.spice.showing = "Cache"
            const move = findChild(panel, "moveToTrash")
            compare(move.enabled, data.enabled)
            compare(findChild(panel, "selected").text, data.selected)
            mouseClick(move)
            rig.finishMoves()
            wait(0)
            compare(shown(panel, "reclaimed"), data.enabled)
        }

        // "Moved" stays through later scans until a later move sets it again.
        function test_reclaimedMessage() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            rig.refuse(".var/app/org.example.Gone")
            mouseClick(findChild(panel, "moveToTrash"))
            rig.finishMoves()
            wait(0)
            const reclaimed = findChild(panel, "reclaimed")
            compare(reclaimed.text, "Moved 340 MB to the Trash")
            compare(reclaimed.color, panel.spice.accent)
            compare(names(panel), ["org.example.Gone"])
            rig.script([])
            panel.spice.scan()
            verify(reclaimed.visible)
            rig.finishScan()
            tryCompare(panel.spice, "isScanning", false, 5000)
            verify(reclaimed.visible)
            scanned(panel, [threeKinds[2]])
            moved(panel)
            verify(!reclaimed.visible)
        }

        // What the Trash refused is told under the action bar, as plain text,
        // with the first reason, until the next scan or move.
        function test_refusalIsTold_data() {
            return [
                { tag: "one", refused: [[".cache/thumbnails", "NoSpace"]],
                  says: "1 item could not be moved to the Trash: no space left on the device." },
                { tag: "two, the first one's reason", refused: [[".var/app/org.example.Gone", "ReadOnly"], ["Videos/film.mkv", "Changed"]],
                  says: "2 items could not be moved to the Trash: changed since the scan." },
                { tag: "none", refused: [], says: "" }
            ]
        }
        function test_refusalIsTold(data) {
            const panel = makePanel()
            scanned(panel, threeKinds)
            for (const [path, why] of data.refused)
                rig.refuse(path, why)
            const line = findChild(panel, "refusal")
            verify(!line.visible)
            moved(panel)
            compare(line.text, data.says)
            compare(line.visible, data.says !== "")
            compare(line.textFormat, Text.PlainText)
            compare(rows(panel).length, data.refused.length)
            if (data.refused.length === 0)
                return
            verify(line.y > findChild(panel, "actions").y)
            verify(line.y < findChild(panel, "list").y)
            scanned(panel, threeKinds)
            verify(!line.visible)
        }

        // Only the checkbox chooses; the row stays the same row, hover and all.
        function test_checkboxToggles() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            const row = rows(panel)[1]
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.hovering)
            mouseClick(findChild(row, "name"))
            verify(rig.finding(panel.spice, 1).selected)
            mouseClick(findChild(row, "checkbox"))
            verify(!rig.finding(panel.spice, 1).selected)
            compare(rows(panel)[1], row)
            verify(row.hovering)
            compare(findChild(row, "checkmark").name, "square")
            compare(findChild(row, "checkmark").color, Orvik.malaiFaint)
            compare(findChild(panel, "selected").text, "312 MB selected")
            mouseClick(findChild(row, "checkbox"))
            compare(findChild(row, "checkmark").name, "checkmark.square.fill")
            compare(findChild(row, "checkmark").color, panel.spice.accent)
        }

        function test_revealOnHoverOnly() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            const row = rows(panel)[0]
            const reveal = findChild(row, "reveal")
            mouseMove(panel, 1, 1)
            verify(!reveal.visible)
            compare(row.color, Orvik.kettle)
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => reveal.visible)
            compare(reveal.contentItem.text, "Show in Folder")
            tryCompare(row, "color", Orvik.kettleHi, 1000)
            verify(!findChild(rows(panel)[1], "reveal").visible)
            mouseClick(reveal)
            compare(rig.revealed(), ["Videos/film.mkv"])
            compare(panel.spice.findings.count, 3)
            mouseMove(panel, 1, 1)
            tryVerify(() => !reveal.visible)
        }

        // Names and notes come from the disk: shown as they are, on one line,
        // with the sizes in a column of their own.
        function test_namesAreShownLiterally() {
            const panel = makePanel()
            const lengthy = "a very long name that goes on and on ".repeat(6) + ".iso"
            scanned(panel, [{ kind: "Large file", path: "Downloads/<b>bold.iso", bytes: 200e6, note: "In <i>Downloads</i>" },
                            { kind: "Large file", path: "Downloads/" + lengthy, bytes: 150e6, note: "In Downloads" }])
            const name = findChild(rows(panel)[0], "name")
            const note = findChild(rows(panel)[0], "note")
            compare(name.text, "<b>bold.iso")
            compare(name.textFormat, Text.PlainText)
            compare(note.text, "In <i>Downloads</i>")
            compare(note.textFormat, Text.PlainText)
            const longName = findChild(rows(panel)[1], "name")
            compare(longName.lineCount, 1)
            verify(longName.truncated)
            compare(findChild(rows(panel)[1], "size").width, 74)
            compare(findChild(rows(panel)[0], "size").width, 74)
        }

        function test_footerAndTextSizes() {
            const panel = makePanel()
            scanned(panel, threeKinds)
            compare(findChild(panel, "footer").text,
                    "Nothing is deleted. Everything goes to the Trash, so you can put it back.")
            compare(findChild(panel, "footer").font.pixelSize, Orvik.caption)
            compare(findChild(panel, "footer").color, Orvik.malaiFaint)
            compare(findChild(rows(panel)[0], "name").font.pixelSize, 13)
            compare(findChild(rows(panel)[0], "note").font.pixelSize, 11)
        }
    }
}
