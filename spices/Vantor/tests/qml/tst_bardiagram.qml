import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Vantor

Item {
    width: 500
    height: 200

    BarDiagram { id: diagram; width: 460; collapsed: true; accent: "#C9A06A" }

    TestCase {
        name: "BarDiagram"
        when: windowShown

        function find(name) { return findChild(diagram, name) }

        function init() {
            diagram.collapsed = true
            tryCompare(find("hiddenGroup"), "width", 0, 1000)
        }

        function test_bothStates_data() {
            return [
                { tag: "collapsed", collapsed: true, chevrons: "chevron.left.2", legend: "hidden",
                  groupOpacity: 0.35, iconOpacity: 0.18 },
                { tag: "expanded", collapsed: false, chevrons: "chevron.right.2", legend: "showing",
                  groupOpacity: 1, iconOpacity: 0.5 }
            ]
        }
        function test_bothStates(row) {
            diagram.collapsed = row.collapsed
            const group = find("hiddenGroup")
            // Four icons of 15 with 7 between them and 11 either side.
            tryCompare(group, "width", row.collapsed ? 0 : 4 * 15 + 3 * 7 + 22, 1000)
            tryCompare(group, "opacity", row.groupOpacity, 1000)
            compare(find("dividerChevrons").name, row.chevrons)
            compare(find("dividerChevrons").color, Qt.color("#C9A06A"))
            compare(find("legendState").text, row.legend)
            const icons = find("hiddenIcons")
            compare(Array.from(icons.children).filter(c => c.width === 15).length, 4)
            tryCompare(icons, "opacity", row.iconOpacity, 1000)
        }

        function test_theGroupSlidesWhileTheLegendChangesAtOnce() {
            const group = find("hiddenGroup")
            diagram.collapsed = false
            compare(find("legendState").text, "showing")
            verify(group.width < 103)
            tryVerify(() => group.width > 0 && group.width < 103, 200)
            tryCompare(group, "width", 103, 1000)
        }

        function test_theVisibleSideLooksTheSameInBothStates() {
            const visible = find("visibleGroup")
            const size = [visible.width, visible.height, visible.opacity]
            diagram.collapsed = false
            tryCompare(find("hiddenGroup"), "width", 103, 1000)
            compare([visible.width, visible.height, visible.opacity], size)
        }
    }
}
