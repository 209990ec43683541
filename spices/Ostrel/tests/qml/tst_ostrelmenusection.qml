import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Ostrel

Item {
    id: top
    width: 400
    height: 200

    Component { id: sectionMaker; OstrelMenuSection {} }

    TestCase {
        name: "OstrelMenuSection"
        when: windowShown

        function makeSection(trusted) {
            const section = createTemporaryObject(sectionMaker, top, { spice: rig.makeSpice(trusted) })
            waitForItemPolished(section)
            return section
        }

        // The filled half points to the side the seat fills.
        function test_eachGlyphPlaces_data() {
            return [
                { tag: "left", symbol: "rectangle.lefthalf.filled", rotation: 0, title: "Left half" },
                { tag: "right", symbol: "rectangle.lefthalf.filled", rotation: 180, title: "Right half" },
                { tag: "top", symbol: "rectangle.lefthalf.filled", rotation: 90, title: "Top half" },
                { tag: "bottom", symbol: "rectangle.lefthalf.filled", rotation: 270, title: "Bottom half" },
                { tag: "full", symbol: "rectangle", rotation: 0, title: "Fill" }
            ]
        }
        function test_eachGlyphPlaces(data) {
            const section = makeSection(true)
            rig.showWindow({ app: "Quill", id: "org.example.quill", x: 100, y: 100, width: 400, height: 300 })
            const glyph = findChild(section, "glyph-" + data.tag)
            verify(glyph.visible)
            compare(glyph.contentItem.name, data.symbol)
            compare(glyph.contentItem.rotation, data.rotation)
            compare(glyph.ToolTip.text, data.title)
            const asked = rig.requests()
            mouseClick(glyph)
            compare(rig.requests(), asked + 1)
            compare(section.spice.lastSeat.rawValue, data.tag)
        }

        function test_fiveGlyphsInOrder() {
            const section = makeSection(true)
            const children = findChild(section, "glyphs").children
            const names = []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName.startsWith("glyph-")) names.push(children[i].objectName)
            }
            compare(names, ["glyph-left", "glyph-right", "glyph-top", "glyph-bottom", "glyph-full"])
            verify(!findChild(section, "unavailable").visible)
        }

        function test_withoutWindowControlOnlyAWord() {
            const section = makeSection(false)
            verify(!findChild(section, "glyphs").visible)
            const word = findChild(section, "unavailable")
            verify(word.visible)
            compare(word.text, PlatformWords.placerUnavailable)
            compare(section.implicitHeight, word.implicitHeight)
            rig.setTrusted(true)
            rig.tick()
            verify(findChild(section, "glyphs").visible)
            verify(!word.visible)
        }
    }
}
