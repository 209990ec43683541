import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Drummet

// Pictures of the views for a person to look at, under build/screenshots/:
// the pane at the dashboard's width, the section at the popover's.
Item {
    id: top
    width: 720
    height: 760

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
    Component { id: panelMaker; DrummetPanel { width: 635 } }
    Component { id: sectionMaker; DrummetMenuSection { width: 300 } }

    TestCase {
        name: "DrummetShots"
        when: windowShown

        readonly property var home: [
            { kind: "Large file", path: "Videos/holiday-2023.mkv", bytes: 4.81e9, note: "In Videos \u00b7 untouched for 14 months" },
            { kind: "Large file", path: "Downloads/debian-12.5.0-amd64-DVD-1.iso", bytes: 3.99e9, note: "In Downloads" },
            { kind: "Cache", path: ".cache/mozilla", bytes: 1.27e9, note: "Cache for mozilla" },
            { kind: "Left behind", path: ".var/app/com.spotify.Client", bytes: 812e6,
              note: "No installed app claims com.spotify.Client, untouched for months" },
            { kind: "Cache", path: ".cache/thumbnails", bytes: 436e6, note: "Cache for thumbnails" },
            { kind: "Large file", path: "Documents/scan-<b>draft.pdf", bytes: 212e6, note: "In Documents", selected: false },
            { kind: "Cache", path: ".cache/pip", bytes: 98.4e6, note: "Cache for pip" },
            { kind: "Left behind", path: ".var/app/org.gimp.GIMP", bytes: 41.2e6,
              note: "No installed app claims org.gimp.GIMP, untouched for months" }
        ]

        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
        function scanned(spice, findings) {
            rig.script(findings)
            spice.scan()
            rig.finishScan()
            tryCompare(spice, "isScanning", false, 5000)
        }

        function test_shots_data() {
            return [
                { tag: "drummet-panel-before.png", maker: panelMaker, state: "before" },
                { tag: "drummet-panel-scanning.png", maker: panelMaker, state: "scanning" },
                { tag: "drummet-panel-findings.png", maker: panelMaker, state: "findings" },
                { tag: "drummet-panel-cache-tab.png", maker: panelMaker, state: "cache" },
                { tag: "drummet-section-before.png", maker: sectionMaker, state: "before" },
                { tag: "drummet-section-findings.png", maker: sectionMaker, state: "findings" }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            mouseMove(top, top.width - 1, top.height - 1)
            const spice = rig.makeSpice()
            if (data.state !== "before") {
                scanned(spice, home)
                // One move made, of the last finding: the header tells what it took.
                spice.setAll(false)
                spice.toggle(rig.finding(spice, home.length - 1))
                spice.clear()
                rig.finishMoves()
                wait(0)
                spice.setAll(true)
                spice.toggle(rig.finding(spice, 5))
                spice.showing = data.state === "cache" ? "Cache" : ""
            }
            if (data.state === "scanning")
                spice.scan()
            const shot = createTemporaryObject(shotMaker, top)
            if (data.maker === sectionMaker)
                shot.holder.width = 300
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            if (data.state === "findings" && data.maker === panelMaker) {
                const list = findChild(view, "list")
                list.forceLayout()
                const row = list.itemAtIndex(1)
                mouseMove(row, row.width / 2, row.height / 2)
                tryVerify(() => findChild(row, "reveal").visible)
                wait(300)
            }
            wait(50)
            save(shot, data.tag)
        }
    }
}
