import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Lumbra

Item {
    id: top
    width: 340
    height: 80

    Component { id: sectionMaker; LumbraMenuSection { width: 300 } }

    TestCase {
        name: "LumbraMenuSection"
        when: windowShown

        function test_theCountShowsOnlyWithShots() {
            const section = createTemporaryObject(sectionMaker, top, { spice: rig.makeSpice() })
            const count = findChild(section, "count")
            verify(!count.visible)
            rig.take(section.spice)
            verify(count.visible)
            compare(count.text, "1")
            rig.take(section.spice)
            compare(count.text, "2")
        }

        function test_buttonsCaptureAndNoErrorShows() {
            const section = createTemporaryObject(sectionMaker, top, { spice: rig.makeSpice() })
            rig.failNextRun(section.spice, "maim", "Neither maim nor scrot is installed.")
            tryVerify(() => section.spice.lastError.length > 0)
            compare(findChild(section, "error"), null)
            const names = ["region", "window", "screen"]
            compare(names.map(n => findChild(section, n).text), ["Region", "Window", "Screen"])
            for (const n of names)
                mouseClick(findChild(section, n))
            compare(rig.runs(section.spice), ["Region", "Window", "Screen"])
        }
    }
}
