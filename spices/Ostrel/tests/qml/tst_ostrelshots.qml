import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Ostrel

// Pictures of the views for a person to look at, under build/screenshots/.
Item {
    id: top
    width: 720
    height: 760

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            width: 691
            height: 700
            property alias holder: holder
            Item { id: holder; anchors.fill: parent; anchors.margins: 28 }
        }
    }
    Component { id: panelMaker; OstrelPanel { width: 635 } }
    Component { id: sectionMaker; OstrelMenuSection { width: 292 } }

    TestCase {
        name: "OstrelShots"
        when: windowShown

        function fill(trusted) {
            const spice = rig.makeSpice(trusted)
            rig.setDisplays([{ name: "Acme View 27", width: 2560, height: 1440, scale: 1, main: true },
                             { name: "Built-in Display", width: 1512, height: 982, scale: 2 }])
            rig.setTrusted(true)
            for (const [app, id, seat] of [["Ink", "ink", "right"], ["Terminal", "terminal", "bottomLeft"],
                                           ["Quill", "org.example.quill", "centre"]]) {
                rig.showWindow({ app: app, id: id, title: "Draft", x: 100, y: 100, width: 800, height: 600 })
                verify(spice.place(Seats.fromRawValue(seat)))
            }
            rig.showWindow({ app: "Quill", id: "org.example.quill", title: "Chapter 3 \u2014 The long walk home.txt",
                             x: 384, y: 144, width: 1792, height: 1152 })
            rig.setTrusted(trusted)
            rig.tick()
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
                { tag: "ostrel-panel.png", maker: panelMaker, trusted: true },
                { tag: "ostrel-panel-untrusted.png", maker: panelMaker, trusted: false },
                { tag: "ostrel-section.png", maker: sectionMaker, trusted: true },
                { tag: "ostrel-section-untrusted.png", maker: sectionMaker, trusted: false }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = fill(data.trusted)
            const shot = createTemporaryObject(shotMaker, top)
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForRendering(view)
            if (data.maker === panelMaker) {
                if (data.trusted) {
                    const seat = findChild(view, "seat-topRight")
                    mouseMove(seat, 20, 20)
                    tryVerify(() => seat.hovered)
                } else {
                    mouseClick(findChild(view, "grantButton"))
                }
            } else {
                shot.height = view.implicitHeight + 56
            }
            wait(200)
            save(shot, data.tag)
        }
    }
}
