import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

Item {
    id: top
    width: 300
    height: 300

    Component { id: sectionMaker; BrumelMenuSection { width: 260 } }

    TestCase {
        name: "BrumelMenuSection"
        when: windowShown

        function makeSection(copies) {
            rig.setSource("")
            const spice = rig.makeSpice()
            for (const c of copies) rig.copy(c)
            return createTemporaryObject(sectionMaker, top, { spice: spice })
        }
        // The entry buttons, in order.
        function entries(section) {
            const out = []
            for (let i = 0; i < section.children.length; ++i) {
                const child = section.children[i]
                if (child.visible && findChild(child, "preview")) out.push(child)
            }
            return out
        }
        function previews(section) { return entries(section).map(e => findChild(e, "preview").text) }

        function test_emptyHistorySaysSo() {
            const section = makeSection([])
            verify(findChild(section, "nothing").visible)
            compare(findChild(section, "nothing").text, "Nothing held yet.")
            compare(previews(section), [])
        }

        function test_showsFivePinnedFirstThenNewest() {
            const section = makeSection(["1", "2", "3", "4", "5", "6", "7"])
            compare(previews(section), ["7", "6", "5", "4", "3"])
            rig.pin(section.spice, "2")
            compare(previews(section), ["2", "7", "6", "5", "4"])
            verify(!findChild(section, "nothing").visible)
        }

        function test_searchNarrowsTheSection() {
            const section = makeSection(["green tea", "black tea", "coffee"])
            section.spice.search = "TEA"
            compare(previews(section), ["black tea", "green tea"])
            section.spice.search = "cocoa"
            compare(previews(section), [])
            verify(findChild(section, "nothing").visible)
        }

        function test_aClickPutsTheEntryBack() {
            const section = makeSection(["a\nb", "c"])
            compare(previews(section), ["c", "a b"])
            mouseClick(entries(section)[1])
            compare(rig.clipboardText(), "a\nb")
        }
    }
}
