import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Hesk

Item {
    id: top
    width: 680
    height: 520

    Component { id: panelMaker; HeskPanel { width: 635 } }

    TestCase {
        name: "HeskPanel"
        when: windowShown

        // A discharging battery at 57 % with 92 % of its design capacity.
        function reading(more) {
            return Object.assign({ percent: 0.57, cycleCount: 412, designCapacity: 5000, maxCapacity: 4600,
                                   voltage: 12.3, amperage: -1.5 }, more)
        }
        function makePanel(first) {
            return createTemporaryObject(panelMaker, top, { spice: rig.makeSpice(first) })
        }
        // What a labelled row shows: title, value and, when there is one, unit.
        function shown(row) {
            const out = [findChild(row, "title").text, findChild(row, "value").text]
            const unit = findChild(row, "unit")
            if (unit.visible)
                out.push(unit.text)
            return out
        }
        function cardValue(panel, name) {
            return findChild(findChild(panel, name), "value").text
        }

        function test_remainingTime_data() {
            return [
                { tag: "still estimating", minutes: undefined, text: "Calculating" },
                { tag: "1", minutes: 1, text: "1 m" },
                { tag: "59", minutes: 59, text: "59 m" },
                { tag: "60", minutes: 60, text: "1 h 0 m" },
                { tag: "125", minutes: 125, text: "2 h 5 m" },
                { tag: "charging", minutes: 45, charging: true, text: "45 m" }
            ]
        }
        function test_remainingTime(data) {
            const panel = makePanel(reading({ minutesRemaining: data.minutes, isCharging: data.charging === true }))
            compare(shown(findChild(panel, "remaining")), ["Remaining", data.text])
        }

        // Truncated, never rounded up; a charge above full shows as full.
        function test_percentages_data() {
            return [
                { tag: "57 % is not 56", percent: 0.57, max: 4600, design: 5000, charge: "57", health: "92" },
                { tag: "29 % is not 28", percent: 0.29, max: 4600, design: 5000, charge: "29", health: "92" },
                { tag: "just below 15", percent: 0.149, max: 8765, design: 10000, charge: "14", health: "87" },
                { tag: "above full", percent: 1.04, max: 5200, design: 5000, charge: "100", health: "100" },
                { tag: "no design capacity", percent: 0, max: 0, design: 0, charge: "0", health: "0" }
            ]
        }
        function test_percentages(data) {
            const panel = makePanel(reading({ percent: data.percent, maxCapacity: data.max,
                                              designCapacity: data.design }))
            compare(findChild(findChild(panel, "ring"), "percent").text, data.charge)
            compare(cardValue(panel, "health"), data.health)
            compare(findChild(findChild(panel, "health"), "unit").text, "%")
            compare(findChild(findChild(panel, "health"), "detail").text,
                    data.max + " of " + data.design + " mAh")
        }

        function test_power_data() {
            return [
                { tag: "discharging", amperage: -1.5 },
                { tag: "charging", amperage: 1.5 }
            ]
        }
        function test_power(data) {
            const panel = makePanel(reading({ voltage: 12.3, amperage: data.amperage }))
            compare(shown(findChild(panel, "power")), ["Power", "18.45", "W"])
        }

        // The temperature when there is one, else the adapter, else nothing.
        function test_fourthRow_data() {
            return [
                { tag: "temperature", temperature: 30.46, adapter: 96, row: "temperature", shows: ["Temperature", "30.5", "°C"] },
                { tag: "adapter", temperature: 0, adapter: 96, row: "adapter", shows: ["Adapter", "96", "W"] },
                { tag: "neither", temperature: 0, adapter: undefined, row: "", shows: [] }
            ]
        }
        function test_fourthRow(data) {
            const panel = makePanel(reading({ temperature: data.temperature, adapterWatts: data.adapter }))
            for (const name of ["temperature", "adapter"])
                compare(findChild(panel, name).visible, name === data.row, name)
            if (data.row)
                compare(shown(findChild(panel, data.row)), data.shows)
        }

        function test_state_data() {
            return [
                { tag: "charging and plugged in", charging: true, plugged: true, text: "Charging" },
                { tag: "plugged in", charging: false, plugged: true, text: "Plugged in" },
                { tag: "on battery", charging: false, plugged: false, text: "On battery" }
            ]
        }
        function test_state(data) {
            const panel = makePanel(reading({ isCharging: data.charging, isPluggedIn: data.plugged }))
            compare(shown(findChild(panel, "state")), ["State", data.text])
            compare(findChild(findChild(panel, "ring"), "caption").text, data.charging ? "charging" : "%")
        }

        // 0.15 itself takes the accent; the arc moves to its fraction linearly.
        function test_arc_data() {
            return [
                { tag: "0.149", percent: 0.149, rust: true },
                { tag: "0.15", percent: 0.15, rust: false },
                { tag: "above full", percent: 1.04, rust: false }
            ]
        }
        function test_arc(data) {
            const panel = makePanel(reading({ percent: data.percent }))
            const arc = findChild(panel, "arc")
            compare(arc.valueColor, data.rust ? Hesk.rust : panel.spice.accent)
            compare(arc.trackColor, Orvik.rim)
            compare(arc.lineWidth, 11)
            tryCompare(arc, "sweep", Math.min(data.percent, 1) * 360, 2000)
            compare(findChild(panel, "ring").width, 124)
            compare(arc.width, 135)
        }

        function test_condition_data() {
            return [
                { tag: "normal at 0.79", condition: "Normal", max: 3950, detail: "Worth a look", rust: true },
                { tag: "normal at 0.8", condition: "Normal", max: 4000, detail: "Nothing to do", rust: false },
                { tag: "another case", condition: "normal", max: 5000, detail: "Worth a look", rust: true },
                { tag: "failed", condition: "Service Recommended", max: 5000, detail: "Worth a look", rust: true }
            ]
        }
        function test_condition(data) {
            const panel = makePanel(reading({ condition: data.condition, maxCapacity: data.max }))
            const card = findChild(panel, "condition")
            compare(findChild(card, "title").text, "CONDITION")
            compare(findChild(card, "value").text, data.condition)
            compare(findChild(card, "detail").text, data.detail)
            compare(findChild(card, "value").color, data.rust ? Hesk.rust : panel.spice.accent)
            compare(findChild(findChild(panel, "health"), "value").color, panel.spice.accent)
        }

        function test_cards() {
            const panel = makePanel(reading({}))
            const cycles = findChild(panel, "cycles")
            compare(findChild(cycles, "title").text, "CYCLES")
            compare(findChild(cycles, "value").text, "412")
            verify(!findChild(cycles, "unit").visible)
            // The three share the width, to the whole pixel.
            waitForItemPolished(panel)
            for (const name of ["health", "cycles", "condition"])
                fuzzyCompare(findChild(panel, name).width, (panel.width - 2 * 12) / 3, 1)
        }

        function test_historyNeedsThreeReadings() {
            const panel = makePanel(reading({ percent: 0.5 }))
            rig.read(reading({ percent: 0.49 }))
            const trace = findChild(panel, "trace")
            const box = findChild(panel, "noHistory")
            verify(box.visible)
            verify(!trace.visible)
            compare(findChild(box, "title").text, "Two hours of history will appear here.")
            compare(findChild(box, "detail").text, "Hesk samples every thirty seconds.")
            compare(box.height, 120)
            compare(box.parent.height, 108)

            rig.read(reading({ percent: 0.48 }))
            verify(trace.visible)
            verify(!box.visible)
            compare(trace.height, 108)
            waitForItemPolished(panel)
            const canvas = findChild(trace, "canvas")
            const points = canvas.drawnPoints()
            compare(points.length, 3)
            // Two of 239 steps of the width, each reading 92 % of the height at full.
            fuzzyCompare(points[2].x, canvas.width * 2 / 239, 1e-9)
            fuzzyCompare(points[0].y, canvas.height * (1 - 0.5 * 0.92), 1e-9)
            compare(findChild(trace, "count").text, "3 samples")
        }

        function test_aFullHistorySpansTheWidth() {
            const panel = makePanel(reading({ percent: 1 }))
            for (let i = 1; i < 241; ++i)
                rig.read(reading({ percent: 1 - i / 1000 }))
            compare(panel.spice.history.length, 240)
            waitForItemPolished(panel)
            const canvas = findChild(panel, "canvas")
            const points = canvas.drawnPoints()
            compare(points.length, 240)
            fuzzyCompare(points[239].x, canvas.width, 1e-9)
            compare(findChild(panel, "count").text, "240 samples")
        }

        function test_messagesInPlaceOfAReading() {
            const waiting = createTemporaryObject(panelMaker, top, { spice: rig.makeRestingSpice() })
            verify(findChild(waiting, "firstReading").visible)
            verify(!findChild(waiting, "reading").visible)
            compare(findChild(findChild(waiting, "firstReading"), "title").text, "Reading the battery.")
            compare(findChild(findChild(waiting, "firstReading"), "detail").text, "This takes a moment on first run.")

            const none = makePanel(null)
            const box = findChild(none, "noBattery")
            verify(box.visible)
            verify(!findChild(none, "firstReading").visible)
            verify(!findChild(none, "reading").visible)
            compare(findChild(box, "title").text, "This computer has no battery.")
            compare(findChild(box, "detail").text, "Hesk has nothing to watch on a desktop. Leave it off.")
            compare(box.width, none.width)
            compare(box.height, 120)
            compare(none.implicitHeight, 120)
        }

        // The pane says so at once; the popover keeps the last reading.
        function test_aSampleWithoutABatteryAfterOneWith() {
            const panel = makePanel(reading({}))
            verify(findChild(panel, "reading").visible)
            rig.read(null)
            verify(findChild(panel, "noBattery").visible)
            verify(!findChild(panel, "reading").visible)
            rig.read(reading({ percent: 0.56 }))
            verify(findChild(panel, "reading").visible)
            compare(findChild(findChild(panel, "ring"), "percent").text, "56")
        }
    }
}
