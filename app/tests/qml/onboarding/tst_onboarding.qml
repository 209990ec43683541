import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit
import Orvik.Platform
import Orvik.Shell

Item {
    id: root
    width: 720
    height: 560

    Component {
        id: onboardingComponent
        Onboarding {
            width: 720
            height: 560
            stall: testStall
            actions: OnboardingActions {}
        }
    }

    Component {
        id: windowComponent
        Window {
            width: 720
            height: 560
            property alias onboarding: content
            Onboarding {
                id: content
                anchors.fill: parent
                stall: testStall
                actions: OnboardingActions {}
            }
        }
    }

    Component {
        id: wordsComponent
        Onboarding {
            width: 720
            height: 560
            stall: testWordsStall
            actions: OnboardingActions {}
        }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "finishAsked" }
    }

    TestCase {
        id: test
        name: "Onboarding"
        when: windowShown

        function init() {
            // A test's own window may have taken the focus from this one.
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.active, 2000)
            testTrust.setTrusted(false)
            testTrays.setFound(true)
            for (let i = 0; i < testStall.spices.count; ++i)
                testStall.setEnabled(testStall.spices.at(i).steepsByDefault, testStall.spices.at(i))
        }

        function make() {
            const onboarding = createTemporaryObject(onboardingComponent, root)
            verify(onboarding)
            const spy = createTemporaryObject(spyComponent, test, { target: onboarding.actions })
            return { onboarding: onboarding, finished: spy }
        }

        function collect(item, name) {
            let found = item.objectName === name ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(collect(item.children[i], name))
            return found
        }

        function button(onboarding, name) {
            return findChild(onboarding, name)
        }

        function settle(onboarding) {
            const pages = onboarding.page.StackView.view
            tryVerify(() => !pages.busy, 2000)
        }

        function goTo(onboarding, step) {
            while (onboarding.step < step) {
                mouseClick(button(onboarding, "next"))
                settle(onboarding)
            }
            compare(onboarding.step, step)
        }

        function test_firstShowIsTheWelcomePage() {
            const o = make().onboarding
            compare(o.step, 0)
            compare(o.page.objectName, "welcome")
            verify(!button(o, "back").visible)
            compare(button(o, "next").text, "Next")
            const dots = findChild(o, "dots")
            const widths = []
            for (let i = 0; i < 4; ++i)
                widths.push(dots.children[i].width)
            compare(widths, [18, 6, 6, 6])
            compare(dots.children[0].color, Orvik.brass)
            compare(dots.children[1].color, Orvik.malaiFaint)
            compare(dots.children[1].opacity, 0.35)
        }

        function test_welcomePoursAlongItsOwnCurve() {
            const o = make().onboarding
            const welcome = o.page
            verify(welcome.poured)
            verify(welcome.pour < 1)
            verify(welcome.pourAnimation.running)
            compare(welcome.pourAnimation.duration, 1100)
            compare(welcome.pourAnimation.easing.bezierCurve, [0.3, 0.7, 0.3, 1.0, 1.0, 1.0])
            tryCompare(findChild(welcome, "glass"), "pour", 1, 3000)
        }

        function test_walksForwardAndBack() {
            const o = make().onboarding
            const firstWelcome = o.page
            goTo(o, 1)
            compare(o.page.objectName, "howItWorks")
            verify(button(o, "back").visible)
            goTo(o, 3)
            compare(o.page.objectName, "pickSpices")
            compare(button(o, "next").text, "Start Orvik")
            tryCompare(findChild(o, "dots").children[3], "width", 18, 2000)

            for (let step = 2; step >= 0; --step) {
                mouseClick(button(o, "back"))
                settle(o)
                compare(o.step, step)
            }
            // The welcome page is made afresh and pours again.
            compare(o.page.objectName, "welcome")
            verify(o.page !== firstWelcome)
            verify(o.page.pour < 1)
            verify(!button(o, "back").visible)
        }

        // The glass pours in front of the user, not in a window still hidden.
        function test_welcomePoursOnceOnScreen() {
            const window = createTemporaryObject(windowComponent, root)
            const welcome = window.onboarding.page
            compare(welcome.objectName, "welcome")
            verify(!welcome.poured)
            compare(findChild(welcome, "glass").pour, 0)
            window.show()
            tryVerify(() => welcome.poured, 2000)
            verify(welcome.pourAnimation.running)
            tryCompare(findChild(welcome, "glass"), "pour", 1, 3000)
        }

        // Presses faster than the cross-fade still move one page each.
        function test_fastPressesMoveOnePageEach() {
            const o = make().onboarding
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_Return)
            compare(o.step, 3)
            settle(o)
            compare(o.page.objectName, "pickSpices")
            for (let i = 0; i < 3; ++i)
                mouseClick(button(o, "back"))
            compare(o.step, 0)
            settle(o)
            compare(o.page.objectName, "welcome")
            compare(o.page.StackView.view.depth, 1)
        }

        function test_howItWorksShowsTwoPoints() {
            const o = make().onboarding
            goTo(o, 1)
            compare(collect(o.page, "point").map(point => point.icon), ["vantor", "pellow"])
        }

        function test_returnIsTheDefaultAction() {
            const o = make().onboarding
            keyClick(Qt.Key_Return)
            compare(o.step, 1)
            settle(o)
            keyClick(Qt.Key_Enter)
            compare(o.step, 2)
        }

        function test_returnOnTheLastPageFinishesOnce_data() {
            return [
                { tag: "one press", presses: 1 },
                { tag: "fast double press", presses: 2 },
                { tag: "click then Return", presses: 1, click: true },
            ]
        }

        function test_returnOnTheLastPageFinishesOnce(data) {
            const made = make()
            const o = made.onboarding
            goTo(o, 3)
            if (data.click)
                mouseClick(button(o, "next"))
            for (let i = 0; i < data.presses; ++i)
                keyClick(Qt.Key_Return)
            compare(made.finished.count, 1)
            verify(o.hasFinished)
            compare(o.step, 3)
        }

        function test_permissionFollowsThePoll() {
            const o = make().onboarding
            goTo(o, 2)
            const page = o.page
            compare(page.objectName, "permissions")
            verify(!findChild(page, "grantedLabel").visible)
            verify(findChild(page, "howButton").visible)
            compare(findChild(page, "card").border.color, Orvik.rim)

            const label = findChild(page, "grantedLabel")
            const how = findChild(page, "howButton")
            const card = findChild(page, "card")
            const openHeight = card.height
            testTrust.setTrusted(true)
            testClock.advanceMs(999)
            verify(!o.hasAccessibility)
            testClock.advanceMs(1)
            verify(o.hasAccessibility)
            verify(page.granted)
            // The granted look comes in animated: the label fades in, the button's room closes.
            verify(label.opacity < 1)
            tryCompare(label, "opacity", 1, 2000)
            tryVerify(() => !how.visible, 2000)
            verify(card.height < openHeight)
            tryCompare(card.border, "color", Qt.rgba(0x5F / 255, 0xA2 / 255, 0x3A / 255, 0.4), 2000)

            testTrust.setTrusted(false)
            testClock.advanceMs(1000)
            verify(!o.hasAccessibility)
            tryVerify(() => how.visible && !label.visible, 2000)
            tryCompare(card, "height", openHeight, 2000)
            tryCompare(card.border, "color", Orvik.rim, 2000)
        }

        function test_alreadyTrustedShowsGrantedAtOnce() {
            testTrust.setTrusted(true)
            const o = make().onboarding
            verify(o.hasAccessibility)
            goTo(o, 2)
            compare(findChild(o.page, "grantedLabel").opacity, 1)
            verify(!findChild(o.page, "howButton").visible)
        }

        function test_howToGrantTellsWhereToActAndGrantsNothing() {
            const o = make().onboarding
            goTo(o, 2)
            const how = findChild(o.page, "howToGrant")
            verify(!how.visible)
            const queries = testTrust.queries()
            mouseClick(findChild(o.page, "howButton"))
            verify(how.visible)
            verify(how.text.length > 0)
            verify(!o.hasAccessibility)
            compare(testTrust.queries(), queries)
        }

        // Closing the window by its close button stops the poll, and finishes nothing.
        function test_closedWindowStopsThePoll() {
            const window = createTemporaryObject(windowComponent, root)
            const spy = createTemporaryObject(spyComponent, test, { target: window.onboarding.actions })
            window.show()
            tryVerify(() => window.onboarding.permissionTimer.running, 2000)
            const before = testTrust.queries()
            testClock.advanceMs(3000)
            compare(testTrust.queries(), before + 3)

            window.close()
            verify(!window.onboarding.permissionTimer.running)
            testClock.advanceMs(5000)
            compare(testTrust.queries(), before + 3)
            compare(spy.count, 0)
        }

        function test_spiceListSwitchesThroughTheStall() {
            const o = make().onboarding
            goTo(o, 3)
            const ids = []
            for (let i = 0; i < testStall.spices.count; ++i) {
                const spice = testStall.spices.at(i)
                ids.push(spice.id)
                compare(findChild(o.page, "switch." + spice.id).checked, spice.isEnabled)
            }
            compare(ids.length, 10)

            const brumel = testStall.spice("brumel")
            const brumelSwitch = findChild(o.page, "switch.brumel")
            mouseClick(brumelSwitch)
            verify(!brumel.isEnabled)
            compare(testStore.stored("spice.brumel.enabled"), false)
            mouseClick(brumelSwitch)
            verify(brumel.isEnabled)
            compare(testStore.stored("spice.brumel.enabled"), true)

            // A switch made elsewhere shows here at once.
            testStall.setEnabled(false, brumel)
            verify(!brumelSwitch.checked)
        }

        function visibleInPage(page, item) {
            const top = item.mapToItem(page, 0, 0).y
            return top >= 0 && top + item.height <= page.height
        }

        function test_everySwitchCanBeReached_data() {
            return [ { tag: "by scrolling", keyboard: false }, { tag: "by keyboard", keyboard: true } ]
        }

        // Ten rows are taller than the window: the page scrolls to each of them.
        function test_everySwitchCanBeReached(data) {
            const o = make().onboarding
            goTo(o, 3)
            const page = o.page
            const last = findChild(page, "switch.crimble")
            verify(!visibleInPage(page, last))
            if (data.keyboard) {
                last.forceActiveFocus(Qt.TabFocusReason)
                verify(visibleInPage(page, last))
                keyClick(Qt.Key_Space)
            } else {
                page.scroller.contentY = page.scroller.contentHeight - page.scroller.height
                verify(visibleInPage(page, last))
                verify(visibleInPage(page, findChild(page, "hint")))
                mouseClick(last)
            }
            verify(testStall.spice("crimble").isEnabled)
            compare(testStore.stored("spice.crimble.enabled"), true)
        }

        // The hint's arrow points to the tray icon the shell sees, and follows it.
        function test_theTrayHintPointsAtTheTray_data() {
            return [
                { tag: "tray at the top", tray: OnboardingActions.Up, shown: true, rotation: 0 },
                { tag: "tray at the bottom", tray: OnboardingActions.Down, shown: true, rotation: 180 },
                { tag: "tray not known", tray: OnboardingActions.Unknown, shown: false, rotation: 0 },
            ]
        }
        function test_theTrayHintPointsAtTheTray(data) {
            const o = make().onboarding
            goTo(o, 3)
            const arrow = findChild(o.page, "hintArrow")
            verify(!arrow.visible, "no arrow before the shell knows where the tray is")
            o.actions.trayDirection = data.tray
            compare(arrow.visible, data.shown)
            compare(arrow.rotation, data.rotation)
            compare(arrow.name, "arrow.up")
            verify(!/\bup\b/.test(findChild(o.page, "hintText").text))
        }

        // With no tray to point at, the hint says so and what gives one, in
        // place of pointing; a tray that comes brings the pointing back.
        function test_theHintSaysWhenNoTrayIsFound() {
            const o = make().onboarding
            o.tray = testTray
            testTrays.setFound(false)
            o.actions.trayDirection = OnboardingActions.Up
            goTo(o, 3)
            const text = findChild(o.page, "hintText")
            const arrow = findChild(o.page, "hintArrow")
            compare(text.text, PlatformWords.noTray)
            verify(!arrow.visible)
            verify(text.x + text.width <= o.page.width, "the hint stays on the page")
            verify(text.lineCount <= 2)
            testTrays.setFound(true)
            compare(text.text, PlatformWords.trayHint)
            verify(arrow.visible)
        }

        // Each spice's summary fits its one line on the last page, in the
        // words this desktop uses, at the window's own width.
        function test_everySummaryFitsItsLine() {
            const o = createTemporaryObject(wordsComponent, root)
            goTo(o, 3)
            for (let i = 0; i < testWordsStall.spices.count; ++i) {
                const spice = testWordsStall.spices.at(i)
                const summary = findChild(o.page, "summary." + spice.id)
                compare(summary.text, spice.summary)
                verify(summary.width > 200, spice.id)
                verify(!summary.truncated, spice.id + ": " + summary.text)
            }
            compare(findChild(o.page, "summary.crimble").text, PlatformWords.shelfSummary)
        }

        // Only while the spices do not fit the page does its scroll handle show.
        function test_theScrollHandleShowsOnlyWhileThePageScrolls_data() {
            return [{ tag: "window height", height: 560, shown: true }, { tag: "room for all", height: 1200, shown: false }]
        }
        function test_theScrollHandleShowsOnlyWhileThePageScrolls(data) {
            const o = make().onboarding
            o.height = data.height
            goTo(o, 3)
            const scroller = o.page.scroller
            compare(scroller.contentHeight > scroller.height, data.shown)
            const handle = findChild(o.page, "scrollHandle")
            const drawn = handle !== null && handle.visible && handle.opacity > 0
                          && handle.parent !== null && handle.parent.visible
            compare(drawn, data.shown)
        }

        function test_zzScreenshots() {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            testTrust.setTrusted(false)
            const o = make().onboarding
            tryCompare(findChild(o.page, "glass"), "pour", 1, 3000)
            for (let step = 0; step < 4; ++step) {
                goTo(o, step)
                waitForRendering(o)
                grabImage(o).save(screenshotDir + "/onboarding-" + (step + 1) + ".png")
                if (step === 2) {
                    testTrust.setTrusted(true)
                    testClock.advanceMs(1000)
                    tryCompare(findChild(o.page, "card").border, "color", Qt.rgba(0x5F / 255, 0xA2 / 255, 0x3A / 255, 0.4), 2000)
                    grabImage(o).save(screenshotDir + "/onboarding-3-granted.png")
                }
            }
            o.page.scroller.contentY = o.page.scroller.contentHeight - o.page.scroller.height
            waitForRendering(o)
            grabImage(o).save(screenshotDir + "/onboarding-4-end.png")
        }

        function save(item, path) {
            let saved = false
            verify(item.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }

        // The last page where nothing scrolls, and its tray hint for each place of the tray.
        function test_zzLooks_data() {
            return [
                { tag: "look-onboarding-handle", height: 1200, end: false, tray: OnboardingActions.Unknown },
                { tag: "look-tray-hint-up", height: 560, end: true, tray: OnboardingActions.Up },
                { tag: "look-tray-hint-down", height: 560, end: true, tray: OnboardingActions.Down },
                { tag: "look-tray-hint-unknown", height: 560, end: true, tray: OnboardingActions.Unknown },
                { tag: "look-tray-hint-no-tray", height: 560, end: true, tray: OnboardingActions.Unknown, noTray: true },
            ]
        }
        function test_zzLooks(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const o = make().onboarding
            o.height = data.height
            o.actions.trayDirection = data.tray
            o.tray = testTray
            testTrays.setFound(!data.noTray)
            goTo(o, 3)
            const scroller = o.page.scroller
            if (data.end)
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            waitForRendering(o)
            save(o, screenshotDir + "/" + data.tag + ".png")
        }
    }
}
