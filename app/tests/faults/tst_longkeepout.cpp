#include "FaultRig.h"

#include "kit/Defaults.h"

using namespace RealProgram;

namespace {

// The settings of a program that has run before (it writes nothing at its
// start) and opens its dashboard on the focus pane, with `count` programs on
// the keep-out list, each as short as a real entry can be so that the most fit
// under the settings file's limit.
QByteArray settingsListing(int count) {
  QByteArray list = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ',';
    const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
    list += R"({"bundleID":"p)" + n + R"(","name":"P)" + n + R"("})";
  }
  list += ']';
  return R"({"app.hasLaunched": true, "stall.selection": "nerrin", "spice.nerrin.enabled": true, )"
         R"("spice.vantor.enabled": true, "spice.brumel.enabled": true, "spice.ostrel.enabled": true, )"
         R"("spice.pellow.enabled": true, "vantor.collapsed": false, "crimble.showShelf": true, )"
         R"("nerrin.blocked": {"data": ")" + list.toBase64() + "\"}}";
}

}  // namespace

// The keep-out list at the most the settings file holds: the dashboard opens
// on the focus pane as it does with a short list, no turn of the loop longer
// than the pane's first build, and in about the same memory.
class TestLongKeepOut : public QObject {
  Q_OBJECT

  // Starts the program on the pane with `count` entries; its memory once the
  // pane shows, or -1.
  qint64 paneMemoryKb(int count) {
    QTemporaryDir home;
    const QByteArray settings = settingsListing(count);
    if (settings.size() >= JsonFileDefaults::sizeLimit) qWarning("the settings are past their limit");
    writeFile(home.filePath("config/orvik/defaults.json"), settings);
    QProcessEnvironment env;
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    // The pane's first build makes a screenful of chips, each icon looked up
    // on the main thread, in one turn: 29 to 50 ms measured with 20,000
    // entries. That turn alone may take up to twice the limit.
    FaultRig::Start start(home.filePath("config"), env, 2 * turnLimitMs);
    std::optional<XWindow> dashboard;
    if (!QTest::qWaitFor([&] { return (dashboard = viewableOfSize(dashboardSize)).has_value(); }, 20000)) return -1;
    // The window's picture holds still: the pane has been drawn.
    QByteArray shown;
    const bool drawn = QTest::qWaitFor([&] {
      const QByteArray now = FaultRig::picture(dashboard->id);
      const bool still = !now.isEmpty() && now == shown;
      shown = now;
      return still;
    }, 20000);
    if (!drawn) return -1;
    const qint64 kb = residentKb(start.orvik.processId());
    qInfo("%d entries: RSS %lld MB with the pane shown", count, kb / 1024);
    if (!stopCleanly(start.orvik)) return -1;
    return kb;
  }

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000); }

  void twentyThousandEntriesOpenLikeThree() {
    QVERIFY(settingsListing(20000).size() < JsonFileDefaults::sizeLimit);
    const qint64 few = paneMemoryKb(3);
    QVERIFY(few > 0);
    const qint64 many = paneMemoryKb(20000);
    QVERIFY(many > 0);
    // AddressSanitizer keeps freed memory aside: there the turns alone are checked.
    if (sanitizedPace > 1) return;
    QVERIFY2(many - few < 30 * 1024, qPrintable(QStringLiteral("%1 KB more").arg(many - few)));
  }
};

QTEST_MAIN(TestLongKeepOut)
#include "tst_longkeepout.moc"
