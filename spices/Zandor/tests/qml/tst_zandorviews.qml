import QtQuick
import QtTest
import Orvik.Kit
import Orvik.Zandor

Item {
    id: top
    width: 640
    height: 760

    Component { id: panelMaker; ZandorPanel { width: 560 } }
    Component { id: sectionMaker; ZandorMenuSection { width: 298 } }
    Component {
        id: rowMaker
        DeviceRow { width: 400; accent: Orvik.spiceColour("zandor") }
    }
    // The pane and the section on the window's ground, padded as their hosts place them.
    Component {
        id: shotMaker
        Rectangle {
            property alias holder: holder
            color: Orvik.stall
            width: holder.width + 40
            height: holder.childrenRect.height + 40
            Item { id: holder; x: 20; y: 20; width: 560 }
        }
    }

    // Every item under `item` that `take` accepts, in order.
    function items(item, take) {
        let out = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (take(child))
                out.push(child)
            out = out.concat(items(child, take))
        }
        return out
    }
    function rowsOf(list) { return items(list, c => c.pick !== undefined && c.device !== undefined) }
    function names(rows) { return rows.map(r => r.device.name) }
    function visibleTexts(item) {
        return items(item, c => c.text !== undefined && c.visible && c.font !== undefined).map(t => t.text)
    }

    TestCase {
        name: "ZandorViews"
        when: windowShown

        // Speakers (the default output), headphones, and a microphone (the default input).
        function spiceWithDevices() {
            const spice = rig.makeSpice()
            rig.addDevice(2, "Built-in Speakers", "bltn", 2, 0)
            rig.addDevice(3, "USB Headphones", "usb", 2, 0)
            rig.addDevice(4, "Built-in Microphone", "bltn", 0, 1)
            rig.setDefault(false, 2)
            rig.setDefault(true, 4)
            return spice
        }
        function panelOn(spice) {
            rig.steep(spice)
            return createTemporaryObject(panelMaker, top, { spice: spice })
        }

        function test_percent_data() {
            return [
                { tag: "0.5", volume: 0.5, text: "50%" },
                { tag: "0.297 rounds up", volume: 0.297, text: "30%" },
                { tag: "0.29, 28 in doubles", volume: 0.29, text: "29%" },
                { tag: "0.57, 56 in doubles", volume: 0.57, text: "57%" },
                { tag: "0.999", volume: 0.999, text: "100%" },
                { tag: "0.004", volume: 0.004, text: "0%" },
                { tag: "1.0", volume: 1.0, text: "100%" },
                { tag: "NaN", volume: NaN, text: "\u2014" },
            ]
        }
        function test_percent(data) {
            const spice = spiceWithDevices()
            rig.setDeviceVolume(2, data.volume)
            const panel = panelOn(spice)
            verify(findChild(panel, "volumeCard").visible)
            compare(findChild(panel, "percent").text, data.text)
        }

        function test_noVolumeCard_data() {
            return [
                { tag: "no default output", perChannel: false },
                { tag: "a volume only per channel", perChannel: true },
            ]
        }
        function test_noVolumeCard(data) {
            const spice = spiceWithDevices()
            if (data.perChannel)
                rig.dropMainControls(2)
            else
                rig.setDefault(false, 0)
            const panel = panelOn(spice)
            verify(!findChild(panel, "volumeCard").visible)
            verify(findChild(panel, "outputs").visible)
            verify(findChild(panel, "inputs").visible)
            verify(findChild(panel, "footer").visible)
            compare(top.names(top.rowsOf(findChild(panel, "outputs"))), ["Built-in Speakers", "USB Headphones"])
        }

        function test_emptyListsSayNothingIsAvailable() {
            const panel = panelOn(rig.makeSpice())
            verify(!findChild(panel, "volumeCard").visible)
            compare(top.visibleTexts(findChild(panel, "outputs")), ["OUTPUT", "Nothing available."])
            compare(top.visibleTexts(findChild(panel, "inputs")), ["INPUT", "Nothing available."])
            verify(!findChild(panel, "unavailable").visible)
        }

        // One line over the empty lists, the reason as plain text.
        function test_anUnreachableSoundSystemIsSaid() {
            const spice = rig.makeSpice()
            rig.steep(spice)
            const panel = panelOn(spice)
            rig.failToLoad("<b>gone</b>")
            const line = findChild(panel, "unavailable")
            verify(line.visible)
            compare(line.text, "Sound devices cannot be shown: the sound server's library could not be loaded (<b>gone</b>).")
            compare(line.textFormat, Text.PlainText)
            compare(top.visibleTexts(findChild(panel, "outputs")), ["OUTPUT", "Nothing available."])
        }

        function test_menuSection_data() {
            return [
                { tag: "five outputs, the third the default", outputs: 5, default: 12,
                  current: "Output 12", others: ["Output 10", "Output 11", "Output 13"] },
                { tag: "four outputs, no default", outputs: 4, default: 0,
                  current: "", others: ["Output 10", "Output 11", "Output 12"] },
            ]
        }
        function test_menuSection(data) {
            const spice = rig.makeSpice()
            for (let i = 0; i < data.outputs; ++i)
                rig.addDevice(10 + i, "Output " + (10 + i), "usb", 2, 0)
            rig.setDefault(false, data.default)
            rig.steep(spice)
            const section = createTemporaryObject(sectionMaker, top, { spice: spice })
            const current = findChild(section, "current")
            compare(current.visible, data.current !== "")
            compare(current.text, data.current)
            const others = top.items(section, c => c.objectName === "other").map(t => t.text)
            compare(others, data.others)

            mouseClick(top.items(section, c => c.objectName === "other")[1])
            compare(rig.defaultDevice(false), 11)
            compare(current.text, "Output 11")
        }

        function test_symbol_data() {
            return [
                { tag: "an input, whatever its transport", input: true, transport: "Bluetooth", symbol: "mic" },
                { tag: "Bluetooth", input: false, transport: "Bluetooth", symbol: "airpodspro" },
                { tag: "Built in", input: false, transport: "Built in", symbol: "laptopcomputer" },
                { tag: "HDMI", input: false, transport: "HDMI", symbol: "tv" },
                { tag: "DisplayPort", input: false, transport: "DisplayPort", symbol: "tv" },
                { tag: "AirPlay", input: false, transport: "AirPlay", symbol: "airplayaudio" },
                { tag: "USB", input: false, transport: "USB", symbol: "hifispeaker" },
                { tag: "Thunderbolt", input: false, transport: "Thunderbolt", symbol: "hifispeaker" },
                { tag: "Virtual", input: false, transport: "Virtual", symbol: "speaker.wave.2" },
                { tag: "Other", input: false, transport: "Other", symbol: "speaker.wave.2" },
                { tag: "Unknown", input: false, transport: "Unknown", symbol: "speaker.wave.2" },
            ]
        }
        function test_symbol(data) {
            const row = createTemporaryObject(rowMaker, top,
                                              { device: rig.device(5, "Device", data.input, data.transport, false) })
            compare(findChild(row, "symbol").name, data.symbol)
            compare(findChild(row, "transport").text, data.transport)
        }

        function test_theDefaultRowIsMarked() {
            const accent = Orvik.spiceColour("zandor")
            const spice = spiceWithDevices()
            const rows = top.rowsOf(findChild(panelOn(spice), "outputs"))
            const [inUse, other] = rows
            verify(findChild(inUse, "badge").visible)
            compare(findChild(inUse, "badge").text, "IN USE")
            compare(findChild(inUse, "name").color, Orvik.malai)
            compare(findChild(inUse, "symbol").color, accent)
            compare(inUse.background.border.color, Qt.rgba(accent.r, accent.g, accent.b, 0.45))
            verify(!findChild(other, "badge").visible)
            compare(findChild(other, "name").color, Orvik.malaiDim)
            compare(findChild(other, "symbol").color, Orvik.malaiFaint)
            compare(other.background.border.color, Orvik.rim)
        }

        // Picking changes the rows in place: the same row, now the default,
        // still under the pointer.
        function test_pickingARow() {
            const spice = spiceWithDevices()
            const panel = panelOn(spice)
            const headphones = top.rowsOf(findChild(panel, "outputs"))[1]
            mouseMove(headphones, 30, headphones.height / 2)
            tryVerify(() => headphones.hovering)
            tryCompare(headphones.background, "color", Orvik.kettleHi)
            mouseClick(headphones, 30, headphones.height / 2)
            compare(rig.defaultDevice(false), 3)
            compare(rig.defaultDevice(true), 4)
            const rows = top.rowsOf(findChild(panel, "outputs"))
            compare(rows[1], headphones)
            verify(headphones.device.isDefault)
            verify(headphones.hovering)
            verify(!rows[0].device.isDefault)
            // The default's row stays pickable and sets the same default again.
            const writes = rig.writes()
            mouseClick(headphones, 30, headphones.height / 2)
            compare(rig.writes(), writes + 1)
            compare(rig.defaultDevice(false), 3)

            const inputs = top.rowsOf(findChild(panel, "inputs"))
            compare(top.names(inputs), ["Built-in Microphone"])
            mouseClick(inputs[0])
            compare(rig.defaultDevice(true), 4)
        }

        function test_sliderSetsTheVolumeOnlyWhenMoved() {
            const spice = spiceWithDevices()
            rig.setDeviceVolume(2, 0.5)
            const panel = panelOn(spice)
            const slider = findChild(panel, "volumeSlider")
            compare(slider.value, 0.5)
            mouseClick(slider, slider.width * 0.8, slider.height / 2)
            fuzzyCompare(rig.deviceVolume(2), 0.8, 0.05)
            compare(findChild(panel, "percent").text, Math.round(spice.volume * 100) + "%")
            const writes = rig.writes()

            // Another program changes it: the slider follows and writes nothing.
            rig.setDeviceVolume(2, 0.25)
            rig.tick()
            compare(slider.value, 0.25)
            compare(findChild(panel, "percent").text, "25%")
            compare(rig.writes(), writes)
        }

        // A click where the slider's handle centres on a figure shows that figure.
        function test_sliderShowsItsOwnSettingAsSet_data() {
            return [ { tag: "33%", at: 0.33 }, { tag: "50%", at: 0.5 }, { tag: "67%", at: 0.67 } ]
        }
        function test_sliderShowsItsOwnSettingAsSet(data) {
            const spice = spiceWithDevices()
            rig.setDeviceVolume(2, 1.0)
            const panel = panelOn(spice)
            const slider = findChild(panel, "volumeSlider")
            const handle = slider.handle.width
            mouseClick(slider, handle / 2 + data.at * (slider.availableWidth - handle), slider.height / 2)
            fuzzyCompare(rig.deviceVolume(2), data.at, 0.004)
            compare(findChild(panel, "percent").text, data.tag)
        }

        function test_muteButton() {
            const spice = spiceWithDevices()
            const panel = panelOn(spice)
            const button = findChild(panel, "muteButton")
            const symbol = findChild(panel, "muteSymbol")
            compare(symbol.name, "speaker.wave.2.fill")
            compare(symbol.color, Orvik.spiceColour("zandor"))
            mouseClick(button)
            verify(rig.deviceMute(2))
            compare(symbol.name, "speaker.slash.fill")
            compare(symbol.color, Qt.rgba(210 / 255, 84 / 255, 42 / 255, 1))
            mouseClick(button)
            verify(!rig.deviceMute(2))
            compare(symbol.name, "speaker.wave.2.fill")
        }

        function test_screenshots_data() {
            return [
                { tag: "zandor-panel.png", maker: panelMaker, devices: true },
                { tag: "zandor-panel-no-server.png", maker: panelMaker, devices: false },
                { tag: "zandor-section.png", maker: sectionMaker, devices: true },
            ]
        }
        function test_screenshots(data) {
            if (!takeScreenshots) skip("pictures for people are taken in their own run (label screenshots)")
            const spice = rig.makeSpice()
            rig.addDevice(2, "Built-in Speakers", "bltn", 2, 0)
            rig.addDevice(3, "Jabra Evolve2 65", "usb", 2, 1)
            rig.addDevice(4, "LG UltraFine (HDMI)", "hdmi", 2, 0)
            rig.addDevice(5, "Soundcore Liberty 4", "blue", 2, 1)
            rig.addDevice(6, "Built-in Microphone", "bltn", 0, 1)
            rig.setDefault(false, 3)
            rig.setDefault(true, 6)
            rig.setDeviceVolume(3, 0.57)
            rig.setDeviceMute(3, true)
            rig.steep(spice)
            if (!data.devices) {
                rig.stopServer()
                rig.tick()
            }
            const shot = createTemporaryObject(shotMaker, top)
            if (data.maker === sectionMaker)
                shot.holder.width = 298
            const view = data.maker.createObject(shot.holder, { spice: spice, width: shot.holder.width })
            waitForItemPolished(view)
            if (data.maker === panelMaker && data.devices) {
                const row = top.rowsOf(findChild(view, "outputs"))[2]
                mouseMove(row, 30, row.height / 2)
                tryCompare(row.background, "color", Orvik.kettleHi)
            }
            wait(50)
            let saved = false
            const path = rig.screenshotPath(data.tag)
            verify(shot.grabToImage(result => { saved = result.saveToFile(path) }))
            tryVerify(() => saved, 2000, path)
        }
    }
}
