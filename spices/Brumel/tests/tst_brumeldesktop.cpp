#include "kit/testing/ManualClock.h"
#include "platform/linux/QtPasteboard.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/X11Probes.h"
#include "spices/Brumel/BrumelSpice.h"

// The spice on the real X clipboard and the real frontmost window, in the
// headless desktop. The manual clock drives the poll; the X server's answers
// are awaited.
class TestBrumelDesktop : public QObject {
  Q_OBJECT
 private slots:
  void recordsACopyWithItsSourceAndPutsItBack() {
    QtPasteboard board;
    const auto x = X11Connection::open();
    DesktopEntries entries;
    X11Workspace workspace(x.get(), entries);
    ManualClock clock;
    Context context{&clock, nullptr, nullptr, {}};
    context.desktop.pasteboard = &board;
    context.desktop.workspace = &workspace;
    BrumelSpice spice(context);
    spice.steep();

    ProbeWindow probe("orvikprobe", "OrvikProbe");
    // Other tests' windows may come and go on the same desktop: the probe is
    // made the active window again before each poll that reads the source.
    const auto inFront = [&] {
      if (workspace.frontmostApplication() && workspace.frontmostApplication()->name == "Probe Editor") return true;
      probe.requestActivate();
      return false;
    };

    qint64 seen = board.changeCount();
    Xclip copy({"-selection", "clipboard"}, "copied in the probe");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > seen, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(board.contents(), 5000);  // the copy has come over
    QTRY_VERIFY_WITH_TIMEOUT(inFront(), 5000);
    clock.advance(seconds(0.5));
    QCOMPARE(spice.items().size(), 1);
    const Wound copied = spice.items().first();
    QCOMPARE(copied.preview, QString("copied in the probe"));
    QCOMPARE(copied.source, QString("Probe Editor"));

    seen = board.changeCount();
    Xclip later({"-selection", "clipboard"}, "a later copy");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > seen, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(board.contents(), 5000);  // the copy has come over
    clock.advance(seconds(0.5));
    QCOMPARE(spice.items().size(), 2);

    // The user clicks the entry: the click gives Qt the X time to take the selection with.
    QVERIFY(probe.click());
    spice.restore(copied);
    QCOMPARE(Xclip::read(), QString("copied in the probe"));
    clock.advance(seconds(0.5));
    QCOMPARE(spice.items().size(), 2);

    seen = board.changeCount();
    Xclip next({"-selection", "clipboard"}, "the next copy");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > seen, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(board.contents(), 5000);  // the copy has come over
    clock.advance(seconds(0.5));
    QCOMPARE(spice.items().size(), 3);
    QCOMPARE(spice.visible().first().preview, QString("the next copy"));
  }

  // As a file manager copies: a URI list with a comment and a file URL on localhost.
  void recordsAFileCopiedAsAUriList() {
    QtPasteboard board;
    ManualClock clock;
    Context context{&clock, nullptr, nullptr, {}};
    context.desktop.pasteboard = &board;
    BrumelSpice spice(context);
    spice.steep();
    const qint64 seen = board.changeCount();
    Xclip copy({"-selection", "clipboard", "-t", "text/uri-list"}, "# a comment\r\nfile://localhost/tmp/x.txt\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > seen, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(board.contents(), 5000);  // the copy has come over
    clock.advance(seconds(0.5));
    QCOMPARE(spice.items().size(), 1);
    QCOMPARE(spice.items().first().kind, Wound::Kind::File);
    QCOMPARE(spice.items().first().text, std::optional<QString>("/tmp/x.txt"));
  }

 private:
  ProbeDataHome home_;
};

QTEST_MAIN(TestBrumelDesktop)
#include "tst_brumeldesktop.moc"
