import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Hesk

Item {
    id: top
    width: 400
    height: 200

    Component { id: sectionMaker; HeskMenuSection { width: 300 } }
    Component { id: traceMaker; ChargeTrace { width: 600; height: 108 } }

    TestCase {
        name: "HeskMenuSection"
        when: windowShown

        function reading(more) {
            return Object.assign({ percent: 0.57, cycleCount: 412, designCapacity: 10000, maxCapacity: 8765 }, more)
        }
        function shown(stat) {
            const out = [findChild(stat, "label").text, findChild(stat, "value").text]
            const unit = findChild(stat, "unit")
            if (unit.visible)
                out.push(unit.text)
            return out
        }
        function stats(section) {
            return ["charge", "health", "cycles"].map(n => shown(findChild(section, n)))
        }

        function test_figures_data() {
            return [
                { tag: "a reading", percent: 0.57, max: 8765, shows: [["Charge", "57", "%"], ["Health", "87", "%"], ["Cycles", "412"]] },
                { tag: "above full and above design", percent: 1.04, max: 10400, shows: [["Charge", "100", "%"], ["Health", "100", "%"], ["Cycles", "412"]] }
            ]
        }
        function test_figures(data) {
            const section = createTemporaryObject(sectionMaker, top,
                                                  { spice: rig.makeSpice(reading({ percent: data.percent, maxCapacity: data.max })) })
            verify(!findChild(section, "noBattery").visible)
            compare(stats(section), data.shows)
        }

        function test_noReadingSaysSo() {
            const section = createTemporaryObject(sectionMaker, top, { spice: rig.makeSpice(null) })
            const none = findChild(section, "noBattery")
            verify(none.visible)
            compare(none.text, "No battery.")
            compare(none.color, Orvik.malaiFaint)
            verify(!findChild(section, "charge").visible)
            verify(section.implicitHeight > 0)
        }

        // It looks at the last reading alone, not at whether the last sample found a battery.
        function test_keepsTheLastValuesAfterAFailedSample() {
            const spice = rig.makeSpice(reading({}))
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            rig.read(null)
            verify(!spice.hasBattery)
            verify(!findChild(section, "noBattery").visible)
            compare(stats(section), [["Charge", "57", "%"], ["Health", "87", "%"], ["Cycles", "412"]])
        }

        function test_aTraceOfOneReadingDrawsNothing() {
            const spice = rig.makeSpice(reading({}))
            const trace = createTemporaryObject(traceMaker, top, { history: spice.history })
            compare(findChild(trace, "count").text, "1 samples")
            compare(findChild(trace, "title").text, "CHARGE · LAST TWO HOURS")
            compare(findChild(trace, "canvas").drawnPoints().length, 0)
        }
    }
}
