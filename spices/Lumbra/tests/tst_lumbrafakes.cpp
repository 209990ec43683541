#include "spices/Lumbra/testing/FakeCaptureTool.h"
#include "spices/Lumbra/testing/FakeRecogniser.h"

#include <QSignalSpy>
#include <QTest>

using Mode = CaptureTool::Mode;

// The fakes keep to what the real tool and recogniser can do.
class TestLumbraFakes : public QObject {
  Q_OBJECT
 private slots:
  void toolEndsRunsInAnyOrderAsARealRunEnds() {
    FakeCaptureTool tool;
    QSignalSpy captured(&tool, &CaptureTool::captured), ended(&tool, &CaptureTool::ended);
    tool.capture(Mode::Region);
    tool.capture(Mode::Window);
    tool.capture(Mode::Screen);
    QCOMPARE(tool.pending(), (QList<Mode>{Mode::Region, Mode::Window, Mode::Screen}));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    tool.finish(1, picture);
    QCOMPARE(captured.count(), 1);
    tool.finish(1, QImage());  // not a picture: nothing
    tool.cancel(0);
    QCOMPARE(captured.count(), 1);
    QCOMPARE(ended.count(), 3);
    QVERIFY(tool.pending().isEmpty());
    tool.cancel(0);  // no run left to end
    QCOMPARE(ended.count(), 3);
  }

  void toolReportsAFailedLaunchAfterReturning() {
    FakeCaptureTool tool;
    QSignalSpy failed(&tool, &CaptureTool::failedToStart), ended(&tool, &CaptureTool::ended);
    tool.setLaunchFailure(std::pair{QStringLiteral("maim"), QStringLiteral("No such file or directory")});
    tool.capture(Mode::Region);
    QCOMPARE(failed.count(), 0);
    QVERIFY(tool.pending().isEmpty());
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(failed.first(), (QList<QVariant>{"maim", "No such file or directory"}));
    tool.setLaunchFailure(std::nullopt);
    tool.capture(Mode::Region);
    QCOMPARE(tool.pending().size(), 1);
  }

  void recogniserAnswersWhatWasAskedOnceInAnyOrder() {
    FakeRecogniser recogniser;
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    QImage picture(2, 2, QImage::Format_RGB32);
    recogniser.recognise(a, picture);
    recogniser.recognise(b, QImage());
    QCOMPARE(recogniser.image(a).size(), QSize(2, 2));
    QVERIFY(recogniser.answer(b, {"beta"}));
    QVERIFY(recogniser.answer(a, {}));
    QVERIFY(!recogniser.answer(a, {"again"}));
    QVERIFY(!recogniser.answer(QUuid::createUuid(), {"never asked"}));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[0], (QList<QVariant>{b, QStringList{"beta"}}));
    QCOMPARE(spy[1], (QList<QVariant>{a, QStringList{}}));
  }
};

QTEST_GUILESS_MAIN(TestLumbraFakes)
#include "tst_lumbrafakes.moc"
