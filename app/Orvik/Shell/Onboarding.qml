import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvik.Kit
import Orvik.Platform
import Orvik.Shell

// The first-launch window's content: four pages with step dots, Back and Next,
// and "Start Orvik", which finishes. While the window is shown it asks once a
// second whether window control is allowed, so the permission page follows
// the user's changes without a restart.
Rectangle {
    id: root

    required property Stall stall
    required property OnboardingActions actions
    property TrayPresence tray: null
    // The window is on screen; the poll runs only then.
    property bool shown: root.Window.visibility !== Window.Hidden
    readonly property int steps: 4
    property int step: 0
    readonly property bool hasAccessibility: trust.trusted
    // The page on screen (the incoming one during a cross-fade).
    readonly property Item page: pages.currentItem
    readonly property alias permissionTimer: permissionTimer
    // Set once "Start Orvik" has been pressed: a second press is ignored.
    readonly property bool hasFinished: root.finishing

    property bool finishing: false

    function back() {
        if (root.step > 0)
            root.step -= 1
    }

    function next() {
        if (root.step < root.steps - 1)
            root.step += 1
        else
            root.finish()
    }

    function finish() {
        if (root.finishing)
            return
        root.finishing = true
        root.actions.finish()
    }

    function pageFor(index: int): Component {
        switch (index) {
        case 0: return welcomePage
        case 1: return howItWorksPage
        case 2: return permissionsPage
        default: return pickSpicesPage
        }
    }

    implicitWidth: 720
    implicitHeight: 560
    color: Orvik.stall

    onStepChanged: pages.replace(root.pageFor(root.step))

    WindowTrustWatch { id: trust }

    ClockTimer {
        id: permissionTimer
        interval: 1000
        repeat: true
        running: root.shown
        onTriggered: trust.refresh()
    }

    // Return and Enter press the footer's main button wherever the focus is.
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: root.next()
    }

    // The "qmllint disable" marks: qmllint 6.4 does not see that these
    // components are only ever made inside this file, where the outer ids hold.
    Component { id: welcomePage; Welcome { objectName: "welcome" } }
    Component { id: howItWorksPage; HowItWorks { objectName: "howItWorks" } }
    Component {
        id: permissionsPage
        Permissions {
            objectName: "permissions"
            granted: root.hasAccessibility // qmllint disable unqualified
            howToGrant: PlatformWords.windowControlHowTo(trust.denial) // qmllint disable unqualified
        }
    }
    Component {
        id: pickSpicesPage
        PickSpices {
            objectName: "pickSpices"
            stall: root.stall // qmllint disable unqualified
            trayDirection: root.actions.trayDirection // qmllint disable unqualified
            trayFound: root.tray === null || root.tray.found // qmllint disable unqualified
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackView {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialItem: welcomePage

            replaceEnter: Transition {
                NumberAnimation {
                    property: "opacity"; from: 0; to: 1; duration: Pour.pour
                    easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve
                }
            }
            replaceExit: Transition {
                NumberAnimation {
                    property: "opacity"; from: 1; to: 0; duration: Pour.pour
                    easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Orvik.rim
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 14

            Row {
                objectName: "dots"
                spacing: 6
                Layout.alignment: Qt.AlignVCenter

                Repeater {
                    model: root.steps

                    Rectangle {
                        id: dot
                        required property int index
                        readonly property bool current: dot.index === root.step // qmllint disable unqualified

                        width: dot.current ? 18 : 6
                        height: 6
                        radius: 3
                        color: dot.current ? Orvik.brass : Orvik.malaiFaint
                        opacity: dot.current ? 1 : 0.35
                        Behavior on width {
                            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                        }
                        Behavior on color {
                            ColorAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                        }
                        Behavior on opacity {
                            NumberAnimation { duration: Pour.pour; easing.type: Easing.BezierSpline; easing.bezierCurve: Pour.curve }
                        }
                    }
                }
            }

            Item { Layout.fillWidth: true }

            QuietButton {
                objectName: "back"
                visible: root.step >= 1
                text: qsTr("Back")
                onClicked: root.back()
            }

            BrassButton {
                objectName: "next"
                text: root.step === root.steps - 1 ? qsTr("Start Orvik") : qsTr("Next")
                onClicked: root.next()
            }
        }
    }
}
