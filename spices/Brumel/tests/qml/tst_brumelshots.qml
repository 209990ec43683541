import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit
import Orvik.Brumel

// Pictures of the views for a person to look at, under build/screenshots/.
Item {
    id: top
    width: 640
    height: 640

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            width: 600
            height: 560
            property alias holder: holder
            Item { id: holder; anchors.fill: parent; anchors.margins: 20 }
        }
    }
    Component { id: panelMaker; BrumelPanel { width: 560 } }
    Component { id: sectionMaker; BrumelMenuSection { width: 280 } }
    Component {
        id: markMaker
        Row {
            spacing: 16
            property var spice
            property color ink: Orvik.malaiDim
            KindMark { kind: "text"; anchors.verticalCenter: parent.verticalCenter }
            // The same glyph eight times larger, pixel for pixel.
            Image {
                width: 96
                height: 96
                smooth: false
                sourceSize: Qt.size(12, 12)
                source: "image://symbol/text.alignleft?color=" + encodeURIComponent(parent.ink.toString())
            }
        }
    }

    TestCase {
        name: "BrumelShots"
        when: windowShown

        function fill() {
            rig.setSource("Text Editor")
            const spice = rig.makeSpice()
            rig.copy("A short note about steeping times")
            rig.copy("first line\nsecond line\nthird line of a longer copied text that runs past the end of the row")
            rig.setSource("Terminal")
            rig.copy("def steep(minutes):\n    return minutes * 60")
            rig.copy("  #1e90ff\n")
            rig.copy("#12G45Z")
            rig.setSource("")
            rig.copyAddress("https://example.org/tea?kind=chai")
            rig.copyFile("/home/tea/Notes/plan.txt")
            rig.copyImage()
            rig.pin(spice, "A short note about steeping times")
            return spice
        }
        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }

        function test_shots_data() {
            return [
                { tag: "brumel-panel.png", maker: panelMaker, search: "" },
                { tag: "brumel-panel-search.png", maker: panelMaker, search: "te" },
                { tag: "brumel-section.png", maker: sectionMaker, search: "" }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = fill()
            spice.search = data.search
            const shot = createTemporaryObject(shotMaker, top)
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            if (data.maker === panelMaker) {
                const list = findChild(view, "list")
                list.forceLayout()
                const row = list.itemAtIndex(1)
                mouseMove(row, 40, row.height / 2)
                tryVerify(() => findChild(row, "forgetButton").opacity === 1)
            }
            wait(50)
            save(shot, data.tag)
        }

        // A copied text of one letter and a column of combining marks.
        readonly property string marks: "Z" + "\u0323".repeat(60) + "\u0301".repeat(60)

        function test_looks_data() {
            return [
                { tag: "look-history-scrollbar.png", maker: panelMaker, copies: 20 },
                { tag: "look-history-marks.png", maker: panelMaker, copies: 0, marks: true },
                { tag: "look-section-marks.png", maker: sectionMaker, copies: 0, marks: true },
                { tag: "look-kind-mark.png", maker: markMaker, copies: 0 },
                { tag: "look-focus-history.png", maker: panelMaker, copies: 3, keys: [Qt.Key_Tab, Qt.Key_Down] }
            ]
        }
        function test_looks(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            rig.setSource("Text Editor")
            const spice = rig.makeSpice()
            for (let i = 0; i < data.copies; ++i)
                rig.copy("Copied text number " + (i + 1))
            if (data.marks) {
                rig.copy("the entry above")
                rig.copy(marks)
                rig.copy("the entry below")
            }
            const shot = createTemporaryObject(shotMaker, top)
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            const list = findChild(view, "list")
            if (list && data.copies > 10) {
                list.contentY = 60
                // The bar shows while the list moves; held on here for the picture.
                for (let i = 0; i < list.children.length; ++i) {
                    if (list.children[i] instanceof ScrollBar)
                        list.children[i].policy = ScrollBar.AlwaysOn
                }
            }
            if (data.keys) {
                findChild(view, "searchField").forceActiveFocus(Qt.TabFocusReason)
                for (const key of data.keys)
                    keyClick(key)
            }
            wait(50)
            save(shot, data.tag)
        }
    }
}
