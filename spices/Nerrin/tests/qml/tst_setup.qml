import QtQuick
import QtTest
import Orvik.Kit as Kit
import Orvik.Nerrin

Item {
    id: top
    width: 640
    height: 400

    Component { id: setupMaker; Setup { width: 560 } }
    Component { id: sectionMaker; NerrinMenuSection { width: 300 } }

    TestCase {
        name: "SetupAndSection"
        when: windowShown

        function test_startWaitsForAList() {
            const spice = rig.makeSpice()
            const setup = createTemporaryObject(setupMaker, top, { spice: spice })
            const section = createTemporaryObject(sectionMaker, top, { spice: spice, y: 200 })
            const start = findChild(setup, "start")
            const sectionStart = findChild(section, "start")
            verify(!start.enabled)
            verify(!sectionStart.enabled)
            mouseClick(start)
            mouseClick(sectionStart)
            compare(spice.session, undefined)
            spice.block(rig.blocked("lark", "Lark"))
            verify(start.enabled)
            verify(sectionStart.enabled)
            mouseClick(start)
            verify(spice.session !== undefined)
        }

        function test_chips() {
            const spice = rig.makeSpice()
            const setup = createTemporaryObject(setupMaker, top, { spice: spice })
            const section = createTemporaryObject(sectionMaker, top, { spice: spice, y: 200 })
            for (const m of [15, 25, 45, 60, 90]) {
                const chip = findChild(setup, "chip" + m)
                const selected = m === 25
                compare(chip.contentItem.text, m + "m")
                verify(Qt.colorEqual(chip.contentItem.color, selected ? Kit.Orvik.stall : Kit.Orvik.malaiDim))
                verify(Qt.colorEqual(chip.background.color, selected ? spice.accent : Kit.Orvik.kettle))
                compare(chip.background.border.width, selected ? 0 : 1)
            }
            compare(findChild(section, "start").text, "Start 25m session")
            const told = signalSpy.createObject(setup, { target: spice, signalName: "plannedMinutesChanged" })
            mouseClick(findChild(setup, "chip25"))
            compare(told.count, 0)
            mouseClick(findChild(setup, "chip45"))
            compare(spice.plannedMinutes, 45)
            compare(told.count, 1)
            compare(findChild(section, "start").text, "Start 45m session")
            compare(findChild(setup, "chip45").background.border.width, 0)
        }

        function test_sectionWhileRunning() {
            const spice = rig.makeSpice()
            spice.block(rig.blocked("lark", "Lark"))
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            mouseClick(findChild(section, "start"))
            const clock = findChild(section, "clock")
            verify(clock.visible)
            verify(!findChild(section, "start").visible)
            compare(clock.text, "25:00")
            verify(Qt.colorEqual(clock.color, spice.accent))
            rig.advanceMs(1000)
            compare(clock.text, "24:59")
            mouseClick(findChild(section, "stop"))
            compare(spice.session, undefined)
            verify(findChild(section, "start").visible)
            verify(!clock.visible)
        }
    }

    Component { id: signalSpy; SignalSpy {} }
}
