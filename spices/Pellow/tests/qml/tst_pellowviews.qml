import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Pellow

Item {
    id: root
    width: 640
    height: 400

    Component {
        id: panelComponent
        PellowPanel { width: 600; spice: rig.spice }
    }
    Component {
        id: sectionComponent
        PellowMenuSection { spice: rig.spice }
    }
    Component {
        id: regulatorComponent
        Regulator { label: "Processor" }
    }

    // The pane and the section on the window's ground, padded as their hosts place them.
    Component {
        id: shotComponent
        Rectangle {
            width: 640
            height: holder.childrenRect.height + 40
            color: Orvik.stall
            Item { id: holder; objectName: "holder"; x: 20; y: 20; width: 600 }
        }
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The texts of a Reading, value then unit.
    function texts(item) {
        let out = []
        if (item.text !== undefined && item.visible)
            out.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            out = out.concat(texts(item.children[i]))
        return out
    }

    TestCase {
        name: "PellowViews"
        when: windowShown

        function init() { rig.reset() }

        function test_placeholderUntilTwoReadings() {
            const panel = createTemporaryObject(panelComponent, root)
            const trace = root.find(panel, "trace")
            const placeholder = root.find(panel, "placeholder")
            compare(rig.spice.history.length, 0)
            verify(placeholder.visible)
            verify(!trace.visible)
            compare(root.texts(placeholder), ["One minute of history will appear here."])
            compare(placeholder.height, 92)
            compare(placeholder.color, Orvik.kettle)
            compare(placeholder.radius, 12)

            rig.steep()
            compare(rig.spice.history.length, 1)
            verify(placeholder.visible)
            verify(!trace.visible)

            rig.tick()
            verify(trace.visible)
            verify(!placeholder.visible)
            compare(trace.height, 92)
            compare(trace.width, panel.width)
            const plot = root.find(trace, "plot")
            compare(plot.values.length, 2)
            compare(plot.width, panel.width - 20)
            compare(plot.height, 72)

            rig.rest()
            verify(placeholder.visible)
        }

        function test_figures() {
            rig.setMemory(16777216, 10485760, 999000, 1024000000)
            rig.steep()
            rig.setTicks(378, 622)
            rig.tick()
            const panel = createTemporaryObject(panelComponent, root)
            compare(root.texts(root.find(panel, "inUse")), ["In use", "6 GB"])
            compare(root.texts(root.find(panel, "installed")), ["Installed", "976.6 MB"])
            compare(root.texts(root.find(panel, "pressure")), ["Pressure", "99", "%"])
            compare(root.texts(root.find(root.find(panel, "processorDial"), "percent")), ["37", "%"])
            const processor = root.find(root.find(panel, "processorDial"), "dial")
            tryCompare(processor, "sweep", 0.378 * 270, 2000)

            const section = createTemporaryObject(sectionComponent, root)
            compare(root.texts(root.find(section, "cpuStat")), ["CPU", "37", "%"])
        }

        function test_noTotalMemoryShowsZero() {
            rig.setMemory(16777216, 8388608, 0, 0)
            rig.steep()
            const panel = createTemporaryObject(panelComponent, root)
            const section = createTemporaryObject(sectionComponent, root)
            compare(root.texts(root.find(section, "memoryStat")), ["Memory", "0", "%"])
            compare(root.texts(root.find(root.find(panel, "memoryDial"), "percent")), ["0", "%"])
            compare(root.find(root.find(panel, "memoryDial"), "dial").sweep, 0)
        }

        function test_dialMovesLinearlyToItsValue_data() {
            return [
                { tag: "empty", fraction: 0, text: "0", sweep: 0 },
                { tag: "part", fraction: 0.378, text: "37", sweep: 0.378 * 270 },
                { tag: "full", fraction: 1, text: "100", sweep: 270 },
            ]
        }
        function test_dialMovesLinearlyToItsValue(data) {
            const regulator = createTemporaryObject(regulatorComponent, root, { fraction: 0.5 })
            const dial = root.find(regulator, "dial")
            tryCompare(dial, "sweep", 135, 2000)
            regulator.fraction = data.fraction
            // The figure follows at once; the arc takes its 0.4 s.
            compare(root.texts(root.find(regulator, "percent")), [data.text, "%"])
            if (data.fraction !== 0.5)
                verify(dial.sweep !== data.sweep)
            tryCompare(dial, "sweep", data.sweep, 2000)
            compare(dial.width, 90)
            compare(regulator.children[0].width, 84)
        }

        function test_screenshots_data() {
            return [
                { tag: "pellow-panel.png", component: panelComponent },
                { tag: "pellow-section.png", component: sectionComponent },
            ]
        }
        function test_screenshots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            rig.setMemory(16777216, 6291456, 2097152, 17179869184)
            rig.steep()
            let busy = 0, idle = 0
            for (const load of [0.12, 0.35, 0.28, 0.61, 0.92, 0.44, 0.2, 0.378]) {
                busy += 1000 * load
                idle += 1000 * (1 - load)
                rig.setTicks(busy, idle)
                rig.tick()
            }
            const shot = createTemporaryObject(shotComponent, root)
            const view = data.component.createObject(root.find(shot, "holder"))
            const dial = root.find(view, "dial")
            if (dial)
                tryCompare(dial, "sweep", 0.378 * 270, 2000)
            let saved = false
            const path = rig.screenshotPath(data.tag)
            verify(shot.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
    }
}
