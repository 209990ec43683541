import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit
import Orvik.Shell

Item {
    id: root
    width: 328
    height: 420

    Component {
        id: panelComponent
        MenuPanel {
            stall: testStall
            updates: testUpdates
            actions: PopoverActions {}
        }
    }

    // The popover as the shell makes it: a window of its own, shown and hidden.
    Component {
        id: popoverComponent
        Window {
            width: 328
            height: 420
            property alias panel: content
            MenuPanel {
                id: content
                anchors.fill: parent
                stall: testStall
                updates: testUpdates
                actions: PopoverActions {}
            }
        }
    }

    SignalSpy { id: quitSpy; signalName: "quitAsked" }
    SignalSpy { id: openSpy; signalName: "openDashboardAsked" }

    TestCase {
        name: "MenuPanel"
        when: windowShown

        property var panel: null

        function init() {
            for (let i = 0; i < testStall.spices.count; ++i) {
                const s = testStall.spices.at(i)
                testStall.setEnabled(s.steepsByDefault, s)
                s.lines = 1
            }
            panel = createTemporaryObject(panelComponent, root)
            quitSpy.target = panel.actions
            quitSpy.clear()
            openSpy.target = panel.actions
            openSpy.clear()
        }

        function shownSections() {
            const ids = []
            const list = findChild(panel, "sections").contentItem.children[0]
            for (let i = 0; i < list.children.length; ++i) {
                const c = list.children[i]
                if (c.visible && c.objectName.startsWith("section-"))
                    ids.push(c.objectName.substring(8))
            }
            return ids
        }

        function setAll(on) {
            for (let i = 0; i < testStall.spices.count; ++i)
                testStall.setEnabled(on, testStall.spices.at(i))
        }

        function test_sectionsOfSteepingSpicesInStallOrder() {
            compare(shownSections(), ["vantor", "brumel", "ostrel", "pellow"])
            verify(!findChild(panel, "nothingSteeping").visible)
            // Each section holds the spice's own view, made with the spice.
            verify(findChild(panel, "testSection-pellow") !== null)
            verify(findChild(panel, "testSection-hesk") === null)

            testStall.setEnabled(true, testStall.spice("zandor"))
            testStall.setEnabled(true, testStall.spice("hesk"))
            testStall.setEnabled(false, testStall.spice("brumel"))
            compare(shownSections(), ["vantor", "ostrel", "pellow", "hesk", "zandor"])
            verify(findChild(panel, "testSection-brumel") === null)
        }

        function test_nameShownAsTheSpiceGivesIt() {
            const list = findChild(panel, "sections").contentItem.children[0]
            const section = findChild(list, "section-vantor")
            compare(findChild(section, "sectionName").text, "Vantor")
            compare(findChild(section, "sectionName").textFormat, Text.PlainText)
        }

        function test_emptyTextOnlyWithNothingSteeping() {
            setAll(false)
            compare(shownSections(), [])
            verify(findChild(panel, "nothingSteeping").visible)
            compare(findChild(panel, "nothingSteeping").text, "Nothing is steeping.")
            testStall.setEnabled(true, testStall.spice("crimble"))
            verify(!findChild(panel, "nothingSteeping").visible)
        }

        function test_updateActionOnlyWhenTheUpdaterRuns() {
            verify(!testUpdates.canCheck)
            verify(!findChild(panel, "checkForUpdates").visible)
            verify(findChild(panel, "openOrvik").visible)
            verify(findChild(panel, "quit").visible)
        }

        function test_updateActionBeforeQuitWhenTheUpdaterRuns() {
            panel.updates = testRunningUpdates
            const check = findChild(panel, "checkForUpdates")
            const quit = findChild(panel, "quit")
            verify(check.visible)
            compare(check.text, "Check for updates")
            tryVerify(() => check.width > 0
                      && check.mapToItem(panel, 0, 0).x + check.width <= quit.mapToItem(panel, 0, 0).x)
        }

        function test_footerStaysInReachWithEverySpiceSteeping() {
            setAll(true)
            compare(shownSections().length, 10)
            const sections = findChild(panel, "sections")
            tryVerify(() => sections.contentHeight > sections.height)
            const quit = findChild(panel, "quit")
            const at = quit.mapToItem(panel, quit.width / 2, quit.height / 2)
            verify(at.y > 0 && at.y < panel.height)
            mouseClick(panel, at.x, at.y)
            compare(quitSpy.count, 1)
            // The sections scroll under the pinned footer.
            sections.contentY = sections.contentHeight - sections.height
            const crimble = findChild(panel, "section-crimble")
            verify(crimble.mapToItem(panel, 0, 0).y < findChild(panel, "footer").y)
        }

        function test_openOrvikAsksForTheDashboard() {
            const open = findChild(panel, "openOrvik")
            mouseClick(open)
            compare(openSpy.count, 1)
            compare(quitSpy.count, 0)
        }

        // A section whose view grows pushes the sections below it down, also
        // when it grew while the popover was closed (copies made meanwhile).
        function test_aGrowingSectionPushesTheNextOneDown_data() {
            return [{ tag: "while shown", closed: false }, { tag: "while closed", closed: true }]
        }
        function test_aGrowingSectionPushesTheNextOneDown(data) {
            const popover = createTemporaryObject(popoverComponent, root)
            popover.show()
            const brumel = testStall.spice("brumel")
            const grown = () => findChild(popover.panel, "testSection-brumel")
            const next = findChild(popover.panel, "section-ostrel")
            const sections = findChild(popover.panel, "sections")
            // Where the next section starts, less where the grown view ends.
            const room = () => next.mapToItem(popover.panel, 0, 0).y - grown().mapToItem(popover.panel, 0, grown().height).y
            tryVerify(() => next.y > 0, 2000)
            const gap = room()
            verify(gap > 0)
            const height = sections.contentHeight
            if (data.closed)
                popover.hide()
            brumel.lines = 4
            if (data.closed)
                popover.show()
            tryCompare(sections, "contentHeight", height + 3 * 40, 2000)
            compare(room(), gap, "the next section starts as far below the grown view")
            brumel.lines = 1
            tryCompare(sections, "contentHeight", height, 2000)
            compare(room(), gap)
        }

        // While the sections are taller than the window the bar stays in
        // view, so those below the fold read as there; not while all fit.
        function test_theBarShowsWhileMoreLiesBelow_data() {
            return [
                { tag: "one section", all: false, overflows: false },
                { tag: "all ten", all: true, overflows: true },
            ]
        }
        function test_theBarShowsWhileMoreLiesBelow(data) {
            setAll(false)
            testStall.setEnabled(true, testStall.spice("vantor"))
            if (data.all)
                setAll(true)
            const sections = findChild(panel, "sections")
            const bar = sections.ScrollBar.vertical
            tryVerify(() => (sections.contentHeight > sections.height) === data.overflows, 2000)
            compare(bar.policy, data.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
            // Shown without a touch, and still shown with the pointer away.
            compare(bar.active, false)
            compare(bar.visible && bar.contentItem.opacity > 0 && bar.size < 1, data.overflows)
            // Taking a section away makes all fit again: the bar goes.
            if (data.overflows) {
                setAll(false)
                tryCompare(bar, "policy", ScrollBar.AlwaysOff)
            }
        }

        // The shell says the popover is opening: it starts at the top,
        // wherever it was left, also in the middle of a flick.
        function test_opensAtTheTop_data() {
            return [{ tag: "scrolled to the end", flick: false }, { tag: "still flicking", flick: true }]
        }
        function test_opensAtTheTop(data) {
            setAll(true)
            const sections = findChild(panel, "sections")
            tryVerify(() => sections.contentHeight > sections.height + 100, 2000)
            sections.contentY = sections.contentHeight - sections.height
            if (data.flick) {
                sections.contentY = 100
                sections.flick(0, -2000)
                verify(sections.flicking)
            }
            panel.actions.opening()
            compare(sections.contentY, 0)
            verify(!sections.flicking && !sections.moving)
        }

        // Tab walks the footer's actions; each shows the kit's ring.
        function test_keyboardReachesTheActions() {
            panel.updates = testRunningUpdates
            const open = findChild(panel, "openOrvik")
            open.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            const check = findChild(panel, "checkForUpdates")
            verify(check.activeFocus)
            verify(findChild(check, "focusRing").visible)
            keyClick(Qt.Key_Tab)
            const quit = findChild(panel, "quit")
            verify(quit.activeFocus)
            verify(findChild(quit, "focusRing").visible)
            keyClick(Qt.Key_Space)
            compare(quitSpy.count, 1)
        }

        // The clipboard's section grows while the popover is closed.
        function test_screenshot() {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const popover = createTemporaryObject(popoverComponent, root)
            popover.show()
            waitForRendering(popover.contentItem)
            popover.hide()
            testStall.spice("brumel").lines = 4
            popover.show()
            waitForRendering(popover.contentItem)
            let saved = false
            const path = rig.screenshotPath("look-popover-grown.png")
            verify(popover.panel.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
    }
}
