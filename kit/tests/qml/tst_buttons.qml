import QtQuick
import QtTest
import Orvik.Kit

Item {
    width: 400
    height: 200

    BrassButton { id: brass; text: "Start Orvik" }
    QuietButton { id: quiet; y: 60; text: "Back" }
    Text { id: label; text: "Start Orvik"; font: brass.font }
    ClockTimer { id: timer; interval: 400 }
    SignalSpy { id: fired; target: timer; signalName: "triggered" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_brassIsPaddedAroundItsLabel() {
            compare(brass.width, label.implicitWidth + 28)
            compare(brass.height, label.implicitHeight + 14)
            compare(brass.background.color, Orvik.brass)
            compare(brass.contentItem.color, Orvik.stall)
        }

        function test_brassDimsWhilePressed() {
            const w = brass.width
            mousePress(brass, brass.width / 2, brass.height / 2)
            tryCompare(brass.background, "color", Orvik.brassDim, 5000)
            compare(brass.width, w)
            compare(brass.contentItem.color, Orvik.stall)
            mouseRelease(brass, brass.width / 2, brass.height / 2)
            tryCompare(brass.background, "color", Orvik.brass, 5000)
        }

        function test_quietKeepsItsRimWhilePressed() {
            compare(quiet.background.color, Orvik.kettle)
            mousePress(quiet, 5, 5)
            tryCompare(quiet.background, "color", Orvik.kettleHi, 5000)
            compare(quiet.background.border.color, Orvik.rim)
            compare(quiet.background.border.width, 1)
            mouseRelease(quiet, 5, 5)
        }

        function test_labelsArePlainText() {
            brass.text = "Add <b>Hesk</b>"
            compare(brass.contentItem.textFormat, Text.PlainText)
            compare(quiet.contentItem.textFormat, Text.PlainText)
            brass.text = "Start Orvik"
        }

        function test_clockTimerRunsOnTheManualClock() {
            timer.start()
            testClock.advanceMs(399)
            compare(fired.count, 0)
            testClock.advanceMs(1)
            compare(fired.count, 1)
            verify(!timer.running)
        }
    }
}
