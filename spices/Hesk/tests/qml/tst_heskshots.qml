import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Hesk

// Pictures of the views for a person to look at, under build/screenshots/:
// the pane at the dashboard's width, the section at the popover's.
Item {
    id: top
    width: 720
    height: 560

    Component {
        id: shotMaker
        Rectangle {
            color: Orvik.stall
            width: holder.width + 40
            height: holder.childrenRect.height + 40
            property alias holder: holder
            Item { id: holder; x: 20; y: 20; width: 635 }
        }
    }
    Component { id: panelMaker; HeskPanel { width: 635 } }
    Component { id: sectionMaker; HeskMenuSection { width: 300 } }

    TestCase {
        name: "HeskShots"
        when: windowShown

        // Two hours, oldest first, ending at `last`: falling on battery, rising on the charger.
        function history(last, charging, count) {
            const out = []
            for (let i = count - 1; i >= 0; --i) {
                const drift = i * (charging ? -0.0021 : 0.0014) + 0.004 * Math.sin(i / 5)
                out.push(Math.max(0.02, Math.min(1, last + drift)))
            }
            return out
        }
        function save(item, name) {
            let saved = false
            const path = rig.screenshotPath(name)
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }

        function test_shots_data() {
            const battery = { cycleCount: 412, designCapacity: 4386, maxCapacity: 4000, voltage: 12.0 }
            return [
                { tag: "hesk-panel-discharging.png", maker: panelMaker, history: history(0.62, false, 160),
                  reading: Object.assign({ amperage: -0.95, minutesRemaining: 192, temperature: 31.2 }, battery) },
                { tag: "hesk-panel-charging.png", maker: panelMaker, history: history(0.81, true, 240),
                  reading: Object.assign({ amperage: 1.5, voltage: 7.6, isCharging: true, isPluggedIn: true,
                                           minutesRemaining: 45, cycleCount: 88, designCapacity: 5000,
                                           maxCapacity: 4750, adapterWatts: 65 }) },
                { tag: "hesk-panel-unhealthy.png", maker: panelMaker, history: history(0.12, false, 40),
                  reading: Object.assign({ amperage: -1.8, condition: "Service Recommended", cycleCount: 1311,
                                           designCapacity: 5000, maxCapacity: 3210, voltage: 10.9 }) },
                { tag: "hesk-panel-no-battery.png", maker: panelMaker, history: [], reading: null },
                { tag: "hesk-section.png", maker: sectionMaker, history: history(0.62, false, 10),
                  reading: Object.assign({ amperage: -0.95 }, battery) }
            ]
        }
        function test_shots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const at = (percent) => data.reading ? Object.assign({}, data.reading, { percent: percent }) : null
            const spice = rig.makeSpice(at(data.history.length ? data.history[0] : 0))
            for (let i = 1; i < data.history.length; ++i)
                rig.read(at(data.history[i]))
            const shot = createTemporaryObject(shotMaker, top)
            if (data.maker === sectionMaker)
                shot.holder.width = 300
            const view = data.maker.createObject(shot.holder, { spice: spice })
            waitForItemPolished(view)
            const arc = findChild(view, "arc")
            if (arc && spice.charge !== undefined)
                tryCompare(arc, "sweep", Math.min(1, spice.charge.percent) * 360, 2000)
            wait(50)
            save(shot, data.tag)
        }
    }
}
