import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

Item {
    id: top
    width: 640
    height: 700

    Component { id: panelMaker; BrumelPanel { width: 600 } }
    // What an Escape the field lets through reaches: the window's own keys.
    Item {
        id: catcher
        property int escapes: 0
        Keys.onEscapePressed: catcher.escapes += 1
    }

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
            // Both buttons come in together; the row lays them out before a click.
            const buttonsOf = row => {
                mouseMove(row, 20, row.height / 2)
                const pin = findChild(row, "pinButton")
                tryVerify(() => pin.visible && findChild(row, "forgetButton").visible)
                waitForItemPolished(pin.parent)
                return { pin: pin, forget: findChild(row, "forgetButton") }
            }
            mouseClick(buttonsOf(rows(panel)[2]).pin)
            compare(previews(panel), ["keep me", "newest", "drop me"])
            mouseClick(buttonsOf(rows(panel)[2]).forget)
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
    
        // Tab goes from the search to the list; the arrows move its keyboard
        // row and Return, Enter or Space puts that entry back, as a click does.
        function test_keyboardPutsAnEntryBack_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }, { tag: "Space", key: Qt.Key_Space }]
        }
        function test_keyboardPutsAnEntryBack(data) {
            const panel = makePanel()
            rig.copy("oldest")
            rig.copy("middle")
            rig.copy("newest")
            const field = findChild(panel, "searchField")
            field.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(list(panel).activeFocus)
            const shown = rows(panel).map(r => findChild(r, "focusRing").visible)
            compare(shown, [true, false, false])
            compare(findChild(rows(panel)[0], "focusRing").border.color, Orvik.malai)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(rows(panel).map(r => findChild(r, "focusRing").visible), [false, false, true])
            const changes = rig.changeCount()
            keyClick(data.key)
            compare(rig.clipboardText(), "oldest")
            compare(rig.changeCount(), changes + 1)
            keyClick(Qt.Key_Backtab)
            verify(field.activeFocus)
            verify(rows(panel).every(r => !findChild(r, "focusRing").visible))
        }

        function test_escapeEmptiesTheSearchFirst() {
            const panel = createTemporaryObject(panelMaker, catcher, { spice: rig.makeSpice() })
            catcher.escapes = 0
            rig.copy("green tea")
            type(panel, "tea")
            const field = findChild(panel, "searchField")
            keyClick(Qt.Key_Escape)
            compare(panel.spice.search, "")
            compare(field.text, "")
            verify(field.activeFocus)
            compare(catcher.escapes, 0)
            keyClick(Qt.Key_Escape)
            compare(catcher.escapes, 1, "an empty field does what Escape did before")
        }

        function test_theScrollBarHasAGutterOfItsOwn_data() {
            return [{ tag: "scrolling", copies: 30, scrolls: true }, { tag: "all in view", copies: 2, scrolls: false }]
        }
        function test_theScrollBarHasAGutterOfItsOwn(data) {
            const panel = makePanel()
            for (let i = 0; i < data.copies; ++i)
                rig.copy("entry " + i)
            const view = list(panel)
            const bar = findChild(view, "historyBar")
            const row = rows(panel)[0]
            compare(view.contentHeight > view.height, data.scrolls)
            if (data.scrolls) {
                verify(row.width + bar.width <= view.width)
                verify(bar.mapToItem(view, 0, 0).x >= row.width)
            } else {
                compare(row.width, view.width)
            }
        }
    }
}
