import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Crimble

Item {
    id: top
    width: 400
    height: 200

    Component { id: stripMaker; ShelfView {} }

    TestCase {
        name: "ShelfView"
        when: windowShown

        function makeStrip() {
            return createTemporaryObject(stripMaker, top, { spice: rig.makeSpice() })
        }
        function tiles(strip) {
            const row = findChild(strip, "tiles")
            row.forceLayout()
            const out = []
            for (let i = 0; i < row.count; ++i)
                out.push(row.itemAtIndex(i))
            return out
        }
        function names(strip) {
            return tiles(strip).map(t => findChild(t, "name").text)
        }
        // A file manager's drag of these files, as a URI list.
        function filesDrag(...names) {
            return uriList(names.map(n => rig.file(n).toString()))
        }
        function uriList(lines) {
            return { "text/uri-list": lines.join("\r\n") + "\r\n" }
        }

        function test_anEmptyShelfInvitesADrop() {
            const strip = makeStrip()
            verify(findChild(strip, "prompt").visible)
            compare(findChild(strip, "promptText").text, "Drop files here")
            compare(findChild(strip, "promptText").color, Orvik.malaiFaint)
            compare(findChild(strip, "border").border.width, 1)
            compare(findChild(strip, "border").border.color, Orvik.rim)
            compare(strip.width, 340)
            compare(strip.height, 128)
        }

        // While a drag that carries files is over it, and back when it leaves.
        function test_aHoveringDragTurnsItToTheAccent() {
            const strip = makeStrip()
            const area = findChild(strip, "dropArea")
            verify(rig.dragEnter(area, filesDrag("a.txt"), Qt.CopyAction | Qt.MoveAction))
            verify(strip.targeted)
            compare(findChild(strip, "promptText").text, "Let go")
            tryCompare(findChild(strip, "border").border, "width", 1.6)
            tryCompare(findChild(strip, "border").border, "color", strip.spice.accent)
            tryCompare(findChild(strip, "promptText"), "color", strip.spice.accent)
            rig.leave(area)
            verify(!strip.targeted)
            compare(findChild(strip, "promptText").text, "Drop files here")
            tryCompare(findChild(strip, "border").border, "width", 1)
            tryCompare(findChild(strip, "border").border, "color", Orvik.rim)
        }

        function test_dropsAreTakenAsACopy_data() {
            return [
                { tag: "copy or move", allowed: Qt.CopyAction | Qt.MoveAction, action: Qt.CopyAction, staged: 2 },
                { tag: "copy, move or link", allowed: Qt.CopyAction | Qt.MoveAction | Qt.LinkAction,
                  action: Qt.CopyAction, staged: 2 },
                // Answered with the source's own move, the original would go.
                { tag: "move only", allowed: Qt.MoveAction, action: 0, staged: 0 }
            ]
        }
        function test_dropsAreTakenAsACopy(data) {
            const strip = makeStrip()
            const area = findChild(strip, "dropArea")
            compare(rig.dragEnter(area, filesDrag("a.txt", "b.txt"), data.allowed), data.staged > 0)
            compare(strip.targeted, data.staged > 0)
            compare(rig.drop(area), data.action)
            compare(strip.spice.count, data.staged)
            verify(!strip.targeted)
        }

        function test_aMixedDropStagesTheLocalFilesInOrder() {
            const strip = makeStrip()
            const area = findChild(strip, "dropArea")
            const lines = ["https://example.com/page.html", rig.file("one.txt").toString(), "smb://server/share/x",
                           "not a url", rig.file("two.txt").toString()]
            rig.dragEnter(area, uriList(lines), Qt.CopyAction | Qt.MoveAction)
            compare(rig.drop(area), Qt.CopyAction)
            compare(names(strip), ["one.txt", "two.txt"])
        }

        // Over the tiles too; a file already parked changes nothing.
        function test_aDropOverTheTilesAddsOnlyWhatIsNew() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 2)
            const kept = tiles(strip)
            const lines = [rig.file("file-2.txt").toString(), rig.file("new.txt").toString()]
            const area = findChild(strip, "dropArea")
            verify(rig.dragEnter(kept[1], uriList(lines), Qt.CopyAction | Qt.MoveAction))
            compare(rig.drop(kept[1]), Qt.CopyAction)
            compare(names(strip), ["file-1.txt", "file-2.txt", "new.txt"])
            compare(tiles(strip)[1], kept[1])
            verify(area.targeted === false)
        }

        function test_aDragOfTextIsNotTaken() {
            const strip = makeStrip()
            const area = findChild(strip, "dropArea")
            verify(!rig.dragEnter(area, { "text/plain": "some words" }, Qt.CopyAction | Qt.MoveAction))
            verify(!strip.targeted)
            rig.leave(area)
        }

        function test_fourteenDroppedLeaveTheLastTwelve() {
            const strip = makeStrip()
            const area = findChild(strip, "dropArea")
            const lines = []
            for (let i = 1; i <= 14; ++i)
                lines.push(rig.file("n" + i + ".txt").toString())
            rig.dragEnter(area, uriList(lines), Qt.CopyAction)
            rig.drop(area)
            const row = findChild(strip, "tiles")
            row.forceLayout()
            compare(row.count, 12)
            compare(row.itemAtIndex(0) ? findChild(row.itemAtIndex(0), "name").text : "", "n3.txt")
            // The row scrolls sideways to the last one.
            verify(row.contentWidth + row.leftMargin + row.rightMargin > row.width)
            mouseWheel(row, row.width / 2, row.height / 2, 0, -600)
            tryVerify(() => row.contentX > 0)
            verify(row.contentX <= row.contentWidth + row.rightMargin - row.width)
            compare(findChild(strip, "count").text, "12 files")
        }

        function test_theFooterCounts() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 3)
            verify(!findChild(strip, "prompt").visible)
            compare(names(strip), ["file-1.txt", "file-2.txt", "file-3.txt"])
            compare(findChild(strip, "count").text, "3 files")
            strip.spice.remove(tiles(strip)[0].item)
            strip.spice.remove(tiles(strip)[0].item)
            compare(findChild(strip, "count").text, "1 file")
            compare(names(strip), ["file-3.txt"])
        }

        function test_hoverShowsTheRemoveButtonOfThatTile() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 2)
            const [first, second] = tiles(strip)
            verify(!findChild(first, "remove").visible)
            mouseMove(first, first.width / 2, first.height / 2)
            tryVerify(() => first.hovering)
            compare(findChild(first, "ground").color, Orvik.kettleHi)
            verify(findChild(first, "remove").visible)
            verify(!findChild(second, "remove").visible)
            const remove = findChild(first, "remove")
            compare(remove.x + remove.width, first.width - 2)
            compare(remove.y, 2)
            mouseClick(remove)
            compare(names(strip), ["file-2.txt"])
        }

        // The start and the end of a long name; the path, as plain text, under the pointer.
        function test_aLongNameKeepsItsEnds() {
            const strip = makeStrip()
            const name = "<b>a very long report name that will not fit<i>.pdf"
            strip.spice.stage([rig.file(name)])
            const tile = tiles(strip)[0]
            const label = findChild(tile, "name")
            compare(label.text, name)
            compare(label.textFormat, Text.PlainText)
            compare(label.elide, Text.ElideMiddle)
            verify(label.truncated)
            compare(label.width, 62)
            const help = findChild(tile, "path")
            compare(help.contentItem.text, tile.item.path)
            compare(help.contentItem.textFormat, Text.PlainText)
        }

        function test_aDoubleClickReveals() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 2, "reveal-")
            const [first, tile] = tiles(strip)
            const before = rig.revealed().length
            mouseClick(first, 20, 20)
            compare(rig.revealed().length, before)
            rig.doubleClick(tile)
            compare(rig.revealed().length, before + 1)
            compare(rig.revealed()[before], tile.item.url)
        }

        // Dragged out, a tile offers its file as a copy; the shelf keeps it.
        function test_aTileOffersItsFileAsACopy() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 1, "offer ")
            const tile = tiles(strip)[0]
            const grip = findChild(tile, "grip")
            compare(grip.Drag.supportedActions, Qt.CopyAction)
            compare(grip.Drag.proposedAction, Qt.CopyAction)
            compare(grip.Drag.dragType, Drag.Automatic)
            const encoded = tile.item.url.toString().replace(/ /g, "%20")
            compare(grip.Drag.mimeData["text/uri-list"], encoded + "\r\n")
            compare(grip.Drag.mimeData["text/plain"], encoded)
        }

        // The pointer's drag of a tile starts the file's drag, which ends and
        // leaves the tile on the shelf. (The offscreen drag ends at once; the
        // desktop test drags for real, where a bound start warned of a loop.)
        function test_draggingATileStartsTheFilesDrag() {
            failOnWarning(/.*/)
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 1, "out ")
            const tile = tiles(strip)[0]
            const grip = findChild(tile, "grip")
            let started = false
            const watch = () => { if (grip.Drag.active) started = true }
            grip.Drag.activeChanged.connect(watch)
            mousePress(tile, 20, 20)
            for (let step = 1; step <= 5; ++step)
                mouseMove(tile, 20 + step * 15, 20 + step * 5)
            mouseRelease(tile, 95, 45)
            grip.Drag.activeChanged.disconnect(watch)
            verify(started)
            verify(!grip.Drag.active)
            compare(strip.spice.count, 1)
        }

        function test_clearBringsBackThePrompt() {
            const strip = makeStrip()
            rig.stageFiles(strip.spice, 3)
            mouseClick(findChild(strip, "clear"))
            compare(strip.spice.count, 0)
            verify(findChild(strip, "prompt").visible)
            compare(findChild(strip, "tiles").count, 0)
        }
    }
}
