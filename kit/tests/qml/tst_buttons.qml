import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit

Item {
    width: 400
    height: 200

    BrassButton { id: brass; text: "Start Orvik" }
    QuietButton { id: quiet; y: 60; text: "Back" }
    Picker { id: picker; x: 200; model: ["Never", "4 seconds"] }
    SignalSpy { id: quietClicks; target: quiet; signalName: "clicked" }
    Text { id: label; text: "Start Orvik"; font: brass.font }
    Text { id: quietLabel; text: "Back"; font: quiet.font }
    // A bold, large font around the buttons: each keeps its own size and weight.
    Control {
        y: 120
        font.pixelSize: 30
        font.weight: Font.Bold
        contentItem: Row {
            BrassButton { id: wrappedBrass; text: "Add" }
            QuietButton { id: wrappedQuiet; text: "Skip" }
        }
    }
    ClockTimer { id: timer; interval: 400 }
    Component {
        id: shotMaker
        Rectangle {
            width: 260
            height: 60
            color: Orvik.stall
            property alias brass: shotBrass
            property alias quiet: shotQuiet
            Row {
                anchors.centerIn: parent
                spacing: 16
                BrassButton { id: shotBrass; text: "Start Orvik" }
                QuietButton { id: shotQuiet; text: "Back" }
            }
        }
    }
    SignalSpy { id: fired; target: timer; signalName: "triggered" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_paddedAroundTheLabel_data() {
            return [
                { tag: "brass", button: brass, label: label, fill: Orvik.brass, ink: Orvik.stall },
                { tag: "quiet", button: quiet, label: quietLabel, fill: Orvik.kettle, ink: Orvik.malai },
            ]
        }
        function test_paddedAroundTheLabel(data) {
            compare(data.button.width, data.label.implicitWidth + 28)
            compare(data.button.height, data.label.implicitHeight + 14)
            compare(data.button.background.color, data.fill)
            compare(data.button.contentItem.color, data.ink)
        }

        function test_buttonsKeepTheirOwnFont_data() {
            return [
                { tag: "brass", button: wrappedBrass, weight: Font.Medium },
                { tag: "quiet", button: wrappedQuiet, weight: Font.Normal },
            ]
        }
        function test_buttonsKeepTheirOwnFont(data) {
            compare(data.button.contentItem.font.pixelSize, Orvik.callout)
            compare(data.button.contentItem.font.weight, data.weight)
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

        function ring(control) {
            return findChild(control, "focusRing")
        }

        // Only the keyboard's focus is drawn, a ring in the palette around the control.
        function test_keyboardFocusShowsTheRing_data() {
            return [
                { tag: "brass", control: brass, radius: Orvik.radiusControl },
                { tag: "quiet", control: quiet, radius: Orvik.radiusControl },
                { tag: "picker", control: picker, radius: 0 },
            ]
        }
        function test_keyboardFocusShowsTheRing(data) {
            const shown = ring(data.control)
            data.control.focus = false
            verify(!shown.visible)
            data.control.forceActiveFocus(Qt.TabFocusReason)
            verify(shown.visible)
            compare(shown.border.color, Orvik.malai)
            compare(shown.border.width, 2)
            const at = shown.mapToItem(data.control, 0, 0)
            compare(at.x, -3)
            compare(at.y, -3)
            compare(shown.width, data.control.width + 6)
            compare(shown.radius, data.radius + 3)
            data.control.focus = false
            data.control.forceActiveFocus(Qt.MouseFocusReason)
            verify(data.control.activeFocus)
            verify(!shown.visible)
            data.control.focus = false
        }

        function test_tabReachesTheNextButtonAndSpacePressesIt() {
            quietClicks.clear()
            brass.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(quiet.activeFocus)
            verify(ring(quiet).visible)
            verify(!ring(brass).visible)
            keyClick(Qt.Key_Space)
            compare(quietClicks.count, 1)
            quiet.focus = false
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

        function test_screenshot_data() {
            return [ { tag: "look-focus-brass.png", button: "brass" }, { tag: "look-focus-quiet.png", button: "quiet" } ]
        }
        function test_screenshot(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const shot = createTemporaryObject(shotMaker, parent)
            shot[data.button].forceActiveFocus(Qt.TabFocusReason)
            waitForRendering(shot)
            let saved = false
            const path = rig.screenshotPath(data.tag)
            verify(shot.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
    }
}
