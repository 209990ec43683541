<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarDiagram</name>
    <message>
        <source>14:32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrumelMenuSection</name>
    <message>
        <source>Nothing held yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrumelPanel</name>
    <message>
        <source>Search what you have copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything you copy will be held here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrumelSpice</name>
    <message>
        <source>Brumel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps what you copy, and puts any of it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cardamom pod is a container. It holds its seeds, intact and in order, until the moment you crack it open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureRow</name>
    <message>
        <source>Reading the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of text found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No text in this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargeRing</name>
    <message>
        <source>charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargeTrace</name>
    <message>
        <source>CHARGE · LAST TWO HOURS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Ten small utilities in one tray icon. Orvik runs in the system tray; it takes no arguments of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik takes no arguments: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Counterfoil</name>
    <message>
        <source>%1 of %2 steeping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrimbleMenuSection</name>
    <message>
        <source>Shelf is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrimblePanel</name>
    <message>
        <source>Keep the shelf on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON THE SHELF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shelf is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is copied or moved. The shelf holds a reference, so quitting Orvik leaves every file exactly where it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrimbleSpice</name>
    <message>
        <source>Crimble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cinnamon quill is bark rolled into a strip that sits along a ledge. So does this.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Nothing available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>IN USE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Displays</name>
    <message>
        <source>DISPLAYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> @%1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · notch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dormant</name>
    <message>
        <source>%1 is not in the cup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While it is off it holds no timers and no observers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drummet</name>
    <message>
        <source>changed since the scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Trash on that disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Trash failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item could not be moved to the Trash: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items could not be moved to the Trash: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrummetMenuSection</name>
    <message>
        <source>%1 findings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrummetPanel</name>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %1 to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is deleted. Everything goes to the Trash, so you can put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scanned yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrummetSpice</name>
    <message>
        <source>Drummet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage &amp; Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds what is large, cached or left behind, and puts it in the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drummet is what you are handed after the meal to clear everything up. Same job here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogSavePanel</name>
    <message>
        <source>Lumbra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left behind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrontWindow</name>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring a window to the front and Ostrel will describe it here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeskMenuSection</name>
    <message>
        <source>No battery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeskPanel</name>
    <message>
        <source>Calculating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hesk has nothing to watch on a desktop. Leave it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the battery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This takes a moment on first run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two hours of history will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hesk samples every thirty seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeskSpice</name>
    <message>
        <source>Hesk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery &amp; Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watches charge, health and where your power is going.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ginger is the kick — the warmth you actually feel in the cup. Hesk watches where yours goes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowItWorks</name>
    <message>
        <source>One app, not ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik is a single native process holding ten small utilities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on only what you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spice that is off holds no timers and no observers. It costs you nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything on one counter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumbraMenuSection</name>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumbraPanel</name>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything you capture will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumbra reads the words out of every shot, so you can copy the text as well as the picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumbraSpice</name>
    <message>
        <source>Lumbra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot &amp; OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures the screen, then lifts the text back out of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A few threads of saffron colour a whole pot. So does one screenshot you can actually search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shot could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text cannot be read: the text recogniser could not be loaded (%1). Shots are kept without their text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Masthead</name>
    <message>
        <source>Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dus masale, ek pyaali</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuPanel</name>
    <message>
        <source>Nothing is steeping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NerrinMenuSection</name>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start %1m session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NerrinPanel</name>
    <message>
        <source>KEPT OUT OF THE WAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on the list yet. Add the apps you want kept away while you work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerrin hides apps rather than quitting them, so nothing you were working on is lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NerrinSpice</name>
    <message>
        <source>Nerrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the apps you named out of the way, for as long as you asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerrin is the calming one, kept by the door and treated with some care. It is there to keep things out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerrin is out of the way. Your apps are back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OstrelPanel</name>
    <message>
        <source>PUT IT HERE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OstrelSpice</name>
    <message>
        <source>Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets windows down in a fixed position, by keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clove is shaped like a nail, and is pressed into things to hold them together. Ostrel pins windows exactly where you put them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellowMenuSection</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellowPanel</name>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One minute of history will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellowSpice</name>
    <message>
        <source>Pellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads processor load, memory and pressure, once a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepper is heat you can measure by the pinch. So is a busy machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionNotice</name>
    <message>
        <source>Ostrel cannot move windows yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Permissions</name>
    <message>
        <source>Ostrel needs your permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one spice asks for anything, and only for the one thing it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can skip this and turn Ostrel on later. Everything else works without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickSpices</name>
    <message>
        <source>What goes in the cup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All four are on. Turn off anything you do not want; you can change this any time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picker</name>
    <message>
        <source>Everything running is already on the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>Window control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Linux, one program moves another program&apos;s windows by asking the window manager. That takes an X11 session and a window manager that accepts such requests; a Wayland session does not allow it at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show me how</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik cannot reach an X server. Log in to an X11 session (on the login screen, pick a session that is not Wayland) and start Orvik again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a Wayland session, and Wayland lets no program move another program&apos;s windows. Log out and pick an X11 session on the login screen (often called &quot;on Xorg&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No window manager that follows the EWMH standard is running. Start one, such as Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your window manager does not let other programs move or activate windows (_NET_MOVERESIZE_WINDOW and _NET_ACTIVE_WINDOW). Switch to one that does, such as Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your window manager lets Orvik move and activate windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One tray icon, one window, one thing to keep updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik lives in your system tray — look for the glass of chai there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the tray icons you do not need to see.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal when the pointer reaches the panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor — click to switch between showing and hiding. Your tray keeps every icon in view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your panel&apos;s tray places and orders its icons itself and keeps every one of them in view, so Vantor cannot hide other programs&apos; icons. Its divider is an icon of its own: a click switches between showing and hiding, it tidies itself away again after the delay you choose, and it counts how often you look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most are rated 300 to 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches where sound goes, without opening the sound settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per-app volume is set in your desktop&apos;s sound settings or a mixer such as pavucontrol. Zandor switches devices and sets the system level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving another program&apos;s windows takes an X11 session and a window manager that allows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window control not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drummet looks through your caches, your large files, and the data of Flatpak apps you no longer have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shelf at the top of the screen to park files on their way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag files onto the strip at the top of your screen. They stay there until you drag them somewhere else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website blocking needs a system-wide network filter, which Orvik does not ship yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray found: a panel&apos;s system tray, or AppIndicator support on GNOME, gives Orvik its icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has no effect with this tray: it draws Orvik&apos;s icons in a panel of its own, so Orvik cannot tell when the pointer reaches it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessCaptureTool</name>
    <message>
        <source>Neither maim nor scrot is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no private folder to put the shot in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than can be held</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>%1 has no %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Orvik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recent</name>
    <message>
        <source>RECENTLY PLACED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing yet. Windows you move will be listed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Regulator</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Running</name>
    <message>
        <source>Session running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time you reached for something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 times you reached for something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>Left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>How long?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShelfView</name>
    <message>
        <source>Let go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpiceList</name>
    <message>
        <source>Spices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik %1 is available. You have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik %1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik could not find out whether a newer version exists. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantorMenuSection</name>
    <message>
        <source>Show hidden items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantorPanel</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden items are off the bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden items are showing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide again after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arranging your icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Often — maybe move one out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often you went looking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most recent look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then it tidies itself away</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantorSpice</name>
    <message>
        <source>Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strainer is the one thing on the stall that decides what gets through and what stays behind. That is the entire job.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeFigures</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wave</name>
    <message>
        <source>In the cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Orvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dus masale, ek pyaali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten spices. One cup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowInfo</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WoundRow</name>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZandorPanel</name>
    <message>
        <source>VOLUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZandorSpice</name>
    <message>
        <source>Zandor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint is clarity — the one that makes everything else legible. Zandor puts your sound where you meant it to go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound devices cannot be shown: the sound server&apos;s library could not be loaded (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
