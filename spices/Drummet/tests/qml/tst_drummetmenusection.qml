import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Drummet

Item {
    id: top
    width: 400
    height: 200

    Component { id: sectionMaker; DrummetMenuSection { width: 300 } }

    TestCase {
        name: "DrummetMenuSection"
        when: windowShown

        function makeSection() {
            return createTemporaryObject(sectionMaker, top, { spice: rig.makeSpice() })
        }
        function scanned(section, findings) {
            rig.script(findings)
            section.spice.scan()
            rig.finishScan()
            tryCompare(section.spice, "isScanning", false, 5000)
        }

        // Before the first scan and during every scan, the way to start one;
        // pressing it while one runs changes nothing.
        function test_scanWhileThereAreNoFindings() {
            const section = makeSection()
            const button = findChild(section, "scanButton")
            verify(button.visible)
            compare(button.contentItem.text, "Scan home folder")
            compare(button.contentItem.font.pixelSize, Orvik.caption)
            compare(button.contentItem.color, Orvik.malaiDim)
            verify(!findChild(section, "count").visible)
            rig.script([{ kind: "Cache", path: ".cache/a", bytes: 30e6 }])
            mouseClick(button)
            verify(section.spice.isScanning)
            verify(button.visible)
            mouseClick(button)
            compare(rig.scansStarted(), 1)
            rig.finishScan()
            tryCompare(section.spice, "isScanning", false, 5000)
            verify(!button.visible)
            verify(findChild(section, "count").visible)
        }

        // Every finding counts, chosen or not; one is still "findings".
        function test_countAndTotal_data() {
            return [
                { tag: "one", findings: [{ kind: "Cache", path: ".cache/a", bytes: 30e6 }],
                  count: "1 findings", total: "30 MB" },
                { tag: "three, one not chosen",
                  findings: [{ kind: "Large file", path: "Videos/b", bytes: 1.5e9 },
                             { kind: "Cache", path: ".cache/a", bytes: 30e6, selected: false },
                             { kind: "Left behind", path: ".var/app/c.d", bytes: 12e6 }],
                  count: "3 findings", total: "1.54 GB" }
            ]
        }
        function test_countAndTotal(data) {
            const section = makeSection()
            scanned(section, data.findings)
            compare(findChild(section, "count").text, data.count)
            const total = findChild(section, "total")
            compare(total.text, data.total)
            compare(total.color, section.spice.accent)
            compare(total.font.family, Orvik.monospace)
        }

        // The figures shrink as findings go, and the way to scan comes back
        // once the last has gone.
        function test_followsTheMoves() {
            const section = makeSection()
            scanned(section, [{ kind: "Cache", path: ".cache/a", bytes: 30e6 },
                              { kind: "Cache", path: ".cache/b", bytes: 25e6, selected: false }])
            section.spice.clear()
            rig.finishMoves()
            tryCompare(findChild(section, "count"), "text", "1 findings", 2000)
            compare(findChild(section, "total").text, "25 MB")
            section.spice.setAll(true)
            section.spice.clear()
            rig.finishMoves()
            tryVerify(() => findChild(section, "scanButton").visible, 2000)
        }
    }
}
