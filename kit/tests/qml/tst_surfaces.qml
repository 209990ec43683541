import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Orvik.Kit

Rectangle {
    id: ground
    width: 400
    height: 300
    color: "#00ff00"

    // grabImage() reads an item's x and y as scene positions: keep the grabbed
    // ones directly on the ground.
    Counter {
        id: plain
        Rectangle {
            id: plainFill
            width: 80
            height: 50
            color: "#ff0000"
            Rectangle { y: 25; width: 80; height: 25; color: "#0000ff" }
        }
    }
    Counter { id: raised; x: 100; raised: true; Item { width: 80; height: 50 } }
    Counter { id: bare; x: 200; MouseArea { id: bareArea; width: 80; height: 50 } }
    SignalSpy { id: bareClicks; target: bareArea; signalName: "clicked" }

    SteepDot { id: dot; y: 80; size: 10; colour: "#3366ff" }
    SpiceIcon { id: icon; x: 40; y: 80; spiceId: "vantor"; size: 32 }
    SpiceIcon { id: missing; x: 100; y: 80; spiceId: "nothing-here"; size: 28 }
    Symbol { id: glyph; x: 160; y: 80; name: "xmark.circle.fill"; size: 20; color: "#c4661a" }
    Symbol { id: unknownGlyph; x: 200; y: 80; name: "no.such.symbol"; size: 20; color: "#c4661a" }

    Column {
        y: 140
        Reading { id: bareReading; value: "42" }
        Reading { id: unitReading; value: "42"; unit: "GB" }
        Reading { id: emptyUnitReading; value: "42"; unit: "" }
        Control {
            font.pixelSize: 40
            font.family: "DejaVu Serif"
            contentItem: Reading { id: wrappedReading; value: "42"; unit: "%" }
        }
    }
    Text { id: probe; text: "42"; font.family: Orvik.monospace; font.pixelSize: Orvik.body }

    function isColour(c, r, g, b) {
        return Math.abs(c.r - r) < 0.02 && Math.abs(c.g - g) < 0.02 && Math.abs(c.b - b) < 0.02
    }

    TestCase {
        name: "Surfaces"
        when: windowShown

        function test_counterTakesItsContentsSize() {
            compare(plain.width, 80)
            compare(plain.height, 50)
        }

        function test_raisedAndPlainDifferOnlyInFill() {
            const a = grabImage(raised)
            const b = grabImage(bare)
            verify(isColour(a.pixel(40, 25), Orvik.kettleHi.r, Orvik.kettleHi.g, Orvik.kettleHi.b))
            verify(isColour(b.pixel(40, 25), Orvik.kettle.r, Orvik.kettle.g, Orvik.kettle.b))
            // The same rim on both, inside the edge.
            verify(isColour(a.pixel(40, 0), Orvik.rim.r, Orvik.rim.g, Orvik.rim.b))
            verify(isColour(b.pixel(40, 0), Orvik.rim.r, Orvik.rim.g, Orvik.rim.b))
        }

        function test_counterClipsContentInItsCorners() {
            const image = grabImage(plain)
            verify(isColour(image.pixel(40, 10), 1, 0, 0), "content shows inside, the right way up")
            verify(isColour(image.pixel(40, 40), 0, 0, 1), "content shows inside, the right way up")
            verify(isColour(image.pixel(0, 20), 1, 0, 0), "content reaches the straight edge")
            for (const p of [[0, 0], [79, 0], [0, 49], [79, 49], [1, 1]])
                verify(isColour(image.pixel(p[0], p[1]), 0, 1, 0), "ground shows in corner " + p)
        }

        function test_counterFollowsItsContent() {
            plainFill.color = "#ffffff"
            tryVerify(() => isColour(grabImage(plain).pixel(40, 10), 1, 1, 1), 1000)
            plainFill.color = "#ff0000"
            tryVerify(() => isColour(grabImage(plain).pixel(40, 10), 1, 0, 0), 1000)
        }

        function test_counterContentTakesClicks() {
            mouseClick(bare, 40, 25)
            compare(bareClicks.count, 1)
        }

        function test_steepDotHaloTakesNoRoom() {
            const halo = findChild(dot, "halo")
            compare(dot.width, 10)
            compare(dot.height, 10)
            compare(halo.opacity, 0)
            dot.on = true
            tryCompare(halo, "opacity", 0.4, 1000)
            tryCompare(halo, "scale", 1.6, 1000)
            compare(halo.width * halo.scale, 16)
            compare(halo.border.width, 3)
            compare(dot.width, 10)
            compare(dot.height, 10)
            compare(findChild(dot, "dot").color, Qt.color("#3366ff"))
            dot.on = false
            tryCompare(halo, "opacity", 0, 1000)
            tryCompare(halo, "scale", 1, 1000)
            compare(dot.width, 10)
        }

        function test_readingWritesAUnitOnlyWhenThereIsOne() {
            const valueWidth = probe.implicitWidth
            verify(!findChild(bareReading, "unit").visible)
            compare(bareReading.width, valueWidth)
            verify(findChild(unitReading, "unit").visible)
            compare(unitReading.width, valueWidth + 3 + findChild(unitReading, "unit").implicitWidth)
            // The empty string is a unit too.
            verify(findChild(emptyUnitReading, "unit").visible)
            compare(emptyUnitReading.width, valueWidth + 3)
            unitReading.unit = undefined
            verify(!findChild(unitReading, "unit").visible)
            unitReading.unit = "GB"
        }

        function test_readingKeepsItsOwnFont() {
            for (const name of ["value", "unit"]) {
                const text = findChild(wrappedReading, name)
                compare(text.font.family, Orvik.monospace)
                compare(text.font.pixelSize, Orvik.body)
            }
            compare(findChild(wrappedReading, "value").color, Orvik.malai)
            compare(findChild(wrappedReading, "unit").color, Orvik.malaiDim)
            compare(findChild(wrappedReading, "unit").y, 0)
        }

        function test_spiceIconDrawsItsPictureInItsFrame() {
            compare(icon.width, 32)
            compare(icon.height, 32)
            const image = grabImage(icon)
            const centre = image.pixel(16, 16)
            verify(!isColour(centre, 0, 1, 0), "the picture covers the ground")
        }

        function test_spiceIconDimsWithItsShadowKept() {
            const shadow = findChild(icon, "shadow")
            icon.dimmed = true
            tryCompare(findChild(icon, "picture"), "opacity", 0, 1000)
            tryCompare(shadow.parent, "opacity", 0.5, 1000)
            verify(shadow.visible)
            verify(findChild(icon, "washed").visible)
            compare(icon.width, 32)
            icon.dimmed = false
            tryCompare(findChild(icon, "picture"), "opacity", 1, 1000)
        }

        function test_missingPictureKeepsItsFrameAndDrawsNothing() {
            compare(missing.width, 28)
            compare(missing.height, 28)
            const image = grabImage(missing)
            for (let x = 0; x < 28; x += 3)
                for (let y = 0; y < 28; y += 3)
                    verify(isColour(image.pixel(x, y), 0, 1, 0), "ground at " + x + "," + y)
        }

        function test_symbolIsTintedAndUnknownOnesDrawNothing() {
            compare(glyph.width, 20)
            compare(glyph.height, 20)
            const image = grabImage(glyph)
            // The filled circle's rim, away from the cut-out cross.
            const rim = image.pixel(10, 2)
            verify(isColour(rim, 0xc4 / 255, 0x66 / 255, 0x1a / 255), "rim is " + rim)
            compare(unknownGlyph.width, 20)
            const none = grabImage(unknownGlyph)
            for (let x = 0; x < 20; x += 2)
                verify(isColour(none.pixel(x, 10), 0, 1, 0))
        }
    }
}
