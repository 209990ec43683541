import QtQuick
import QtTest
import Orvik.Nerrin

Item {
    id: top
    width: 640
    height: 300

    Component { id: runningMaker; Running { width: 560 } }

    TestCase {
        name: "Running"
        when: windowShown

        function make(session) {
            return createTemporaryObject(runningMaker, top, { session: session })
        }

        function test_clock_data() {
            return [
                { tag: "59:59.6 left", minutes: 60, ago: 0.4, clock: "59:59" },
                { tag: "61 s left", minutes: 2, ago: 59, clock: "1:01" },
                { tag: "90 minutes, just started", minutes: 90, ago: 0, clock: "90:00" },
                { tag: "past the end", minutes: 1, ago: 120, clock: "0:00" }
            ]
        }
        function test_clock(data) {
            const view = make(rig.session(data.minutes, data.ago))
            compare(view.clock, data.clock)
            compare(findChild(view, "clock").text, data.clock)
        }

        function test_ring_data() {
            return [
                { tag: "just started", minutes: 25, ago: 0, fraction: 0 },
                { tag: "halfway", minutes: 2, ago: 60, fraction: 0.5 },
                { tag: "planned 0 minutes", minutes: 0, ago: 0, fraction: 1 },
                { tag: "past the end", minutes: 1, ago: 120, fraction: 1 },
                { tag: "clock set back", minutes: 25, ago: -60, fraction: 0 }
            ]
        }
        function test_ring(data) {
            const arc = findChild(make(rig.session(data.minutes, data.ago)), "arc")
            compare(arc.fraction, data.fraction)
            compare(arc.sweep, 360 * data.fraction)
        }

        function test_reachedForLine_data() {
            return [
                { tag: "none: two lines", count: 0, text: "" },
                { tag: "one", count: 1, text: "1 time you reached for something" },
                { tag: "three", count: 3, text: "3 times you reached for something" }
            ]
        }
        function test_reachedForLine(data) {
            const line = findChild(make(rig.session(25, 10, data.count)), "interruptions")
            compare(line.visible, data.count > 0)
            if (data.count > 0)
                compare(line.text, data.text)
        }

        function test_redrawsOnceASecondOnlyWhileShown() {
            const before = rig.pending()
            const view = make(rig.session(25, 0))
            compare(rig.pending(), before + 1)
            compare(view.clock, "25:00")
            rig.advanceMs(1000)
            compare(view.clock, "24:59")
            view.visible = false
            compare(rig.pending(), before)
            rig.advanceMs(5000)
            compare(view.clock, "24:59")
            // Current at once when it shows again.
            view.visible = true
            compare(view.clock, "24:54")
            compare(rig.pending(), before + 1)
        }

        function test_stopRunsTheStopAction() {
            const view = make(rig.session(25, 0))
            let stopped = 0
            view.stop.connect(() => ++stopped)
            mouseClick(findChild(view, "stop"))
            compare(stopped, 1)
        }
    }
}
