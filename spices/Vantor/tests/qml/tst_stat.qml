import QtQuick
import QtTest
import Orvik.Vantor

Item {
    width: 400
    height: 300

    Stat { id: brief; width: 260; title: "Opened today"; value: "3"; detail: "How often you went looking"; accent: "#C9A06A" }
    Stat {
        id: wordy
        y: 120
        width: 180
        title: "Hides after"
        value: "8s"
        detail: "Then it tidies itself away, and then again, and again, until the words run well past the second line"
        accent: "#C9A06A"
    }

    TestCase {
        name: "Stat"
        when: windowShown

        function test_titleIsUpperCaseAndFigureInTheAccent() {
            compare(findChild(brief, "title").text, "OPENED TODAY")
            compare(findChild(brief, "value").color, Qt.color("#C9A06A"))
        }

        function test_detailTakesAtMostTwoFullLines() {
            const one = findChild(brief, "detail")
            compare(one.lineCount, 1)
            verify(!one.truncated)
            const two = findChild(wordy, "detail")
            compare(two.lineCount, 2)
            verify(two.truncated)
            verify(two.height >= 2 * one.height - 1)
            verify(wordy.height >= findChild(wordy, "value").y + findChild(wordy, "value").height + 5 + two.height + 13)
        }
    }
}
