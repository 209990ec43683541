import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

Item {
    id: top
    width: 640
    height: 700

    Component { id: panelMaker; BrumelPanel { width: 600 } }

    TestCase {
        name: "BrumelPanel"
        when: windowShown

        function makePanel() {
            rig.setSource("")
            return createTemporaryObject(panelMaker, top, { spice: rig.makeSpice() })
        }
        function list(panel) { return findChild(panel, "list") }
        // The delegates in row order, laid out where the pointer will find them.
        function rows(panel) {
            const view = list(panel)
            waitForItemPolished(panel)
            view.forceLayout()
            const out = []
            for (let i = 0; i < view.count; ++i) out.push(view.itemAtIndex(i))
            return out
        }
        function previews(panel) {
            return rows(panel).map(r => findChild(r, "preview").text)
        }
        function type(panel, text) {
            const field = findChild(panel, "searchField")
            field.forceActiveFocus()
            field.selectAll()
            if (text.length === 0) keyClick(Qt.Key_Backspace)
            for (const c of text) keyClick(c)
        }

        function test_emptyTextFollowsTheSearch() {
            const panel = makePanel()
            const empty = findChild(panel, "emptyText")
            verify(findChild(panel, "empty").visible)
            verify(!list(panel).visible)
            compare(empty.text, "Anything you copy will be held here.")
            type(panel, "x")
            compare(panel.spice.search, "x")
            compare(empty.text, "Nothing here matches that.")
            verify(findChild(panel, "empty").height >= 200)
        }

        function test_textSizes() {
            const panel = makePanel()
            compare(findChild(panel, "searchField").font.pixelSize, Orvik.body)
            compare(findChild(panel, "count").font.pixelSize, Orvik.caption)
            compare(findChild(panel, "emptyText").font.pixelSize, Orvik.callout)
        }

        function test_clearingTheSearchBringsTheListBack() {
            const panel = makePanel()
            rig.copy("green")
            rig.copy("black")
            type(panel, "zzz")
            verify(findChild(panel, "empty").visible)
            compare(findChild(panel, "emptyText").text, "Nothing here matches that.")
            type(panel, "")
            compare(panel.spice.search, "")
            verify(list(panel).visible)
            compare(previews(panel), ["black", "green"])
        }

        function test_countIgnoresTheSearch() {
            const panel = makePanel()
            for (let i = 0; i < 40; ++i) rig.copy([5, 17, 30].includes(i) ? "match " + i : "entry " + i)
            type(panel, "match")
            compare(list(panel).count, 3)
            compare(findChild(panel, "count").text, "40 / 500")
        }

        function test_aNewCopyTopsTheListAndARepeatMovesItsRow() {
            const panel = makePanel()
            rig.copy("first")
            rig.copy("second")
            rig.copy("third")
            compare(previews(panel), ["third", "second", "first"])
            const first = rows(panel)[2]
            rig.copy("first")
            compare(previews(panel), ["first", "third", "second"])
            compare(list(panel).count, 3)
            compare(rows(panel)[0], first)  // the same row, moved
        }

        function test_pinAndForgetDoNotPutBack() {
            const panel = makePanel()
            rig.copy("keep me")
            rig.copy("drop me")
            rig.copy("newest")
            const count = rig.changeCount()
            let row = rows(panel)[2]
            mouseMove(row, 20, row.height / 2)
            tryVerify(() => findChild(row, "pinButton").visible)
            mouseClick(findChild(row, "pinButton"))
            compare(previews(panel), ["keep me", "newest", "drop me"])
            row = rows(panel)[2]
            mouseMove(row, 20, row.height / 2)
            tryVerify(() => findChild(row, "forgetButton").visible)
            mouseClick(findChild(row, "forgetButton"))
            compare(previews(panel), ["keep me", "newest"])
            compare(findChild(panel, "count").text, "2 / 500")
            compare(rig.changeCount(), count)
        }

        function test_copiedMarkupIsShownAsWritten() {
            const panel = makePanel()
            rig.copy("<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\">")
            const preview = findChild(rows(panel)[0], "preview")
            compare(preview.text, "<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\">")
            compare(preview.textFormat, Text.PlainText)
            verify(preview.implicitWidth > 200)  // the tags take room: they are drawn, not read
        }
    }
}
