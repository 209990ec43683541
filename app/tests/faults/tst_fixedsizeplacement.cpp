#include "FaultRig.h"
#include "platform/tests/ProbePrograms.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace RealProgram;

namespace {

// The placer alone in the popover, so its seat glyphs head it: left, right,
// top, bottom and full, 30 pixels apart.
constexpr char placerAlone[] = R"({"app.hasLaunched": true, "spice.vantor.enabled": false,
  "spice.brumel.enabled": false, "spice.pellow.enabled": false, "spice.ostrel.enabled": true})";
QPoint seatGlyph(const QRect& popover, int seat) { return popover.topLeft() + QPoint(27 + 30 * seat, 57); }

}  // namespace

// Windows that do not take the frame asked for, set down from the popover
// with the real program's watch on: a fixed size (its minimum and maximum
// size hints the same), and one that grows in steps as a terminal does. The
// window manager's answers never hold the program.
class TestFixedSizePlacement : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
    qunsetenv("WAYLAND_DISPLAY");
  }
  void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000); }

  void placedWithoutHoldingTheProgram_data() {
    QTest::addColumn<QStringList>("hints");
    QTest::newRow("fixed size") << QStringList{"--fixed-size"};
    QTest::newRow("grows in steps, as a terminal") << QStringList{"--increments", "7,13"};
  }
  void placedWithoutHoldingTheProgram() {
    QFETCH(QStringList, hints);
    QTemporaryDir home;
    RealProgram::writeFile(home.filePath("config/orvik/defaults.json"), placerAlone);
    ProbeProgram probe(QStringList{"--class", "placed,Placed", "--geometry", "300x200+400+300"} + hints);
    QVERIFY(probe.ready());
    const auto eyes = X11Connection::open();
    QVERIFY(eyes);

    QElapsedTimer sinceStart;
    sinceStart.start();
    FaultRig::Start start(home.filePath("config"));
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    clickAt(trayIcon()->frame.center(), 1);
    std::optional<XWindow> popover;
    QTRY_VERIFY_WITH_TIMEOUT((popover = viewableOfSize(popoverSize)).has_value(), 5000);
    const double popoverShownAt = sinceStart.elapsed() / 1000.0;
    // The popover takes no focus: the probe's window is the one in front.
    probe::run("wmctrl", {"-i", "-a", QString::number(probe.window())});
    QTRY_COMPARE(probe::activeWindow(), probe.window());
    // The placements apart in time from the popover's build, so the watch's
    // report tells which held the longest turn.
    QTest::qWait(500);

    for (int round = 0; round < 2; ++round) {
      for (const auto& [seat, topLeft] : {std::pair{0, QPoint(0, 28)}, std::pair{1, QPoint(640, 28)}}) {
        clickAt(seatGlyph(popover->frame, seat), 1);
        QTRY_COMPARE_WITH_TIMEOUT(probe::outerFrame(*eyes, probe.window()).topLeft(), topLeft, 5000);
      }
    }

    QByteArray report;
    QVERIFY(stopCleanly(start.orvik, nullptr, &report));
    // No placement held a turn as long as the popover's build (before the
    // change one turn per placement took over 200 ms), or every turn was
    // within the program's own limit.
    static const QRegularExpression longest("longest ([0-9.]+) ms at ([0-9.]+) s");
    const auto m = longest.match(QString::fromUtf8(report));
    QVERIFY2(m.hasMatch(), report.constData());
    QVERIFY2(m.captured(1).toDouble() <= turnLimitMs || m.captured(2).toDouble() < popoverShownAt,
             qPrintable(QString::fromUtf8(report) + QStringLiteral("; the popover showed at %1 s").arg(popoverShownAt)));
  }
};

QTEST_MAIN(TestFixedSizePlacement)
#include "tst_fixedsizeplacement.moc"
