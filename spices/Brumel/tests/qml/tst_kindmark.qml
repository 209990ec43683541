import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Brumel

Item {
    id: top
    width: 100
    height: 100

    Component { id: markMaker; KindMark {} }

    TestCase {
        name: "KindMark"
        when: windowShown

        function test_colourSwatch_data() {
            return [
                { tag: "#FA0", text: "#FA0", colour: "#ffaa00" },
                { tag: "#fa0 in blanks", text: " \n#fa0 \n", colour: "#ffaa00" },
                { tag: "#1e90ff", text: "#1e90ff", colour: "#1e90ff" },
                { tag: "#1E90FF", text: "#1E90FF", colour: "#1e90ff" },
                { tag: "four digits", text: "#1234", colour: "" },
                { tag: "no number sign", text: "1e90ff", colour: "" },
                { tag: "#12G45Z", text: "#12G45Z", colour: "" }
            ]
        }
        function test_colourSwatch(row) {
            const mark = createTemporaryObject(markMaker, top, { kind: "colour", text: row.text })
            compare(mark.width, 18)
            compare(mark.height, 18)
            const swatch = findChild(mark, "swatch")
            const symbol = findChild(mark, "symbol")
            compare(swatch.visible, row.colour !== "")
            compare(symbol.visible, row.colour === "")
            if (row.colour !== "") {
                verify(Qt.colorEqual(swatch.color, row.colour), swatch.color)
                compare(swatch.border.color, Orvik.rim)
            } else {
                compare(symbol.name, "paintpalette")
            }
        }

        function test_symbolPerKind_data() {
            return [
                { tag: "text", kind: "text", symbol: "text.alignleft" },
                { tag: "code", kind: "code", symbol: "chevron.left.forwardslash.chevron.right" },
                { tag: "url", kind: "url", symbol: "link" },
                { tag: "image", kind: "image", symbol: "photo" },
                { tag: "file", kind: "file", symbol: "doc" }
            ]
        }
        function test_symbolPerKind(row) {
            // A text that would be a colour makes no swatch for another kind.
            const mark = createTemporaryObject(markMaker, top, { kind: row.kind, text: "#FA0" })
            verify(!findChild(mark, "swatch").visible)
            compare(findChild(mark, "symbol").name, row.symbol)
            compare(findChild(mark, "symbol").color, Orvik.malaiDim)
        }
    }
}
