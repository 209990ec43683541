#include "platform/fake/FakeAppIcons.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWorkspace.h"

#include <QTest>

// The fakes behave as the X11 backends do, and can do no more.
class TestFakeWindowLayer : public QObject {
  Q_OBJECT
 private slots:
  void programsAreTheSameByProcessElseById_data() {
    QTest::addColumn<RunningApp>("a");
    QTest::addColumn<RunningApp>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one process") << RunningApp{"quill", "Quill", 7} << RunningApp{"other", "Other", 7} << true;
    QTest::newRow("two processes of one program") << RunningApp{"quill", "Quill", 7} << RunningApp{"quill", "Quill", 8}
                                                  << false;
    QTest::newRow("no process, one program") << RunningApp{"quill", "Quill"} << RunningApp{"quill", "Q"} << true;
    QTest::newRow("a process and none") << RunningApp{"quill", "Quill", 7} << RunningApp{"quill", "Quill"} << false;
  }
  void programsAreTheSameByProcessElseById() {
    QFETCH(RunningApp, a);
    QFETCH(RunningApp, b);
    QFETCH(bool, same);
    QCOMPARE(a.isSame(b), same);
    QCOMPARE(b.isSame(a), same);
  }

  void idsThatCouldLeaveTheirPlaceAreInvalid_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("desktop-entry id") << "org.example.Quill" << true;
    QTest::newRow("window class with a space") << "Quill Pro" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "apps/quill" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("two dots inside") << "quill..old" << false;
    QTest::newRow("NUL") << QString("quill") + QChar(0) + "x" << false;
  }
  void idsThatCouldLeaveTheirPlaceAreInvalid() {
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(AppIcons::isValidId(id), valid);
    FakeAppIcons icons;
    icons.setIcon(id, QImage(8, 8, QImage::Format_ARGB32));
    QCOMPARE(!icons.icon(id, QSize(4, 4)).isNull(), valid);
  }

  // A hidden program loses the focus; one brought back does not get it.
  void hidingPutsAwayOneProgramsWindows() {
    FakeWorkspace workspace;
    const RunningApp quill{"quill", "Quill", 7, false, true, false, true};
    const RunningApp lark{"lark", "Lark", 8, false, true};
    workspace.setRunning({quill, lark});
    workspace.setFrontmost(quill);
    workspace.hide(quill);
    QCOMPARE(workspace.runningApplications()[0].hidden, true);
    QCOMPARE(workspace.runningApplications()[0].active, false);
    QCOMPARE(workspace.runningApplications()[1], lark);
    QVERIFY(!workspace.frontmostApplication());
    workspace.unhide(quill);
    QCOMPARE(workspace.runningApplications()[0].hidden, false);
    QCOMPARE(workspace.runningApplications()[0].active, false);
    QCOMPARE(workspace.hideRequests(), QList<RunningApp>{quill});
    QCOMPARE(workspace.unhideRequests(), QList<RunningApp>{quill});
  }

  void windowsTakeFramesAsAWindowManagerAllows() {
    FakeWindowControl control;
    const RunningApp quill{"quill", "Quill", 7};
    const auto plain = control.addWindow({quill, "Notes", QRect(10, 10, 300, 200), {}, true});
    const auto small = control.addWindow({quill, {}, QRect(0, 0, 400, 400), QSize(400, 300)});
    const auto unreadable = control.addWindow({quill, "Locked", std::nullopt, {}});
    control.setFocused(plain);
    QCOMPARE(control.focusedWindow(quill), std::optional(plain));
    QVERIFY(!control.focusedWindow(RunningApp{"lark", "Lark", 8}));

    QVERIFY(control.setFrame(plain, QRect(-640, 28, 640, 772)));
    QCOMPARE(control.frame(plain), std::optional(QRect(-640, 28, 640, 772)));
    QVERIFY(!control.window(plain)->maximized);
    QVERIFY(control.setFrame(small, QRect(0, 0, 200, 200)));
    QCOMPARE(control.frame(small), std::optional(QRect(0, 0, 400, 300)));
    QVERIFY(!control.setFrame(unreadable, QRect(0, 0, 200, 200)));
    control.removeWindow(plain);
    QVERIFY(!control.setFrame(plain, QRect(0, 0, 200, 200)));
    QVERIFY(!control.title(plain) && !control.frame(plain) && !control.focusedWindow(quill));
    QCOMPARE(control.requests().size(), 4);
  }
};

QTEST_GUILESS_MAIN(TestFakeWindowLayer)
#include "tst_fakewindowlayer.moc"
