#include "spices/Lumbra/linux/ProcessCaptureTool.h"
#include "spices/Lumbra/testing/FakeCaptureProgram.h"
#include "spices/Lumbra/tests/LumbraFixture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

using Ending = FakeCaptureProgram::Ending;
Q_DECLARE_METATYPE(FakeCaptureProgram::Ending)

namespace {

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `folder`, however deep.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

}  // namespace

class TestLumbraSpice : public QObject {
  Q_OBJECT
 private slots:
  // Every way of taking a shot says so before the program starts, so the
  // shell's popover the button sits in is gone before it looks.
  void saysAShotIsStartingBeforeTheProgramRuns_data() {
    QTest::addColumn<CaptureTool::Mode>("mode");
    QTest::newRow("region") << CaptureTool::Mode::Region;
    QTest::newRow("window") << CaptureTool::Mode::Window;
    QTest::newRow("screen") << CaptureTool::Mode::Screen;
  }
  void saysAShotIsStartingBeforeTheProgramRuns() {
    QFETCH(CaptureTool::Mode, mode);
    LumbraFixture f;
    QList<qsizetype> runsWhenSaid;
    connect(&f.spice, &Spice::screenCaptureStarting, this, [&] { runsWhenSaid << f.tool->pending().size(); });
    const char* method = mode == CaptureTool::Mode::Region   ? "captureRegion"
                         : mode == CaptureTool::Mode::Window ? "captureWindow"
                                                             : "captureScreen";
    QVERIFY(QMetaObject::invokeMethod(&f.spice, method));  // as the views call it
    QCOMPARE(runsWhenSaid, QList<qsizetype>{0});
    QCOMPARE(f.tool->pending(), QList<CaptureTool::Mode>{mode});
  }

  void keepsTheNewestTwentyNewestFirst() {
    LumbraFixture f;
    QList<QUuid> taken;
    for (int i = 0; i < LumbraSpice::capacity; ++i) taken.prepend(f.take(i));
    QCOMPARE(f.ids(), taken);
    // Each shot beyond twenty pushes out exactly the oldest, by whatever way it came.
    taken.prepend(f.take(20));
    taken.removeLast();
    QCOMPARE(f.ids(), taken);
    f.spice.load(LumbraFixture::picture(21));
    taken.prepend(f.spice.captures().constFirst().id);
    taken.removeLast();
    QCOMPARE(f.ids(), taken);
    const Capture newest = f.spice.captures().constFirst();
    QVERIFY(newest.isReading);
    QVERIFY(!newest.text);
    QCOMPARE(newest.image(), LumbraFixture::picture(21));
    QCOMPARE(newest.takenAt, f.clock.wallNow());
  }

  void readsEveryNewShotAndStoresEachResultByItsId() {
    LumbraFixture f;
    const QUuid a = f.take(1), b = f.take(2), c = f.take(3);
    QCOMPARE(f.recogniser->pending(), (QList<QUuid>{a, b, c}));
    QCOMPARE(f.recogniser->image(b), LumbraFixture::picture(2));
    QSignalSpy changes(&f.spice, &LumbraSpice::capturesChanged);
    f.recogniser->answer(b, {"beta"});
    QCOMPARE(changes.count(), 2);  // the text, then the end of reading
    f.recogniser->answer(c, {"gamma"});
    f.recogniser->answer(a, {"alpha"});
    QCOMPARE(f.shot(a)->text, QString("alpha"));
    QCOMPARE(f.shot(b)->text, QString("beta"));
    QCOMPARE(f.shot(c)->text, QString("gamma"));
    for (const Capture& shot : f.spice.captures()) QVERIFY(!shot.isReading);
    QCOMPARE(f.ids(), (QList<QUuid>{c, b, a}));
  }

  void joinsTheLinesRead_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::newRow("two lines") << QStringList{"alpha", "beta"} << true << "alpha\nbeta";
    QTest::newRow("none found: no text, not an empty one") << QStringList{} << false << QString();
    QTest::newRow("an empty line is kept") << QStringList{"alpha", "", "beta"} << true << "alpha\n\nbeta";
    QTest::newRow("lines as read, blanks and all") << QStringList{" a ", "b\t"} << true << " a \nb\t";
    QTest::newRow("one empty line: an empty text") << QStringList{""} << true << "";
  }
  void joinsTheLinesRead() {
    QFETCH(QStringList, lines);
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    LumbraFixture f;
    const QUuid id = f.take();
    f.recogniser->answer(id, lines);
    const Capture shot = *f.shot(id);
    QVERIFY(!shot.isReading);
    QCOMPARE(shot.hasText(), hasText);
    if (hasText) QCOMPARE(*shot.text, text);
  }

  // A result for a shot that has left the list changes nothing; the shots
  // still held keep theirs.
  void dropsResultsForShotsThatLeft_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("forgotten") << "forget";
    QTest::newRow("pushed out") << "push out";
    QTest::newRow("rested away") << "rest";
  }
  void dropsResultsForShotsThatLeft() {
    QFETCH(QString, how);
    LumbraFixture f;
    f.spice.setIsEnabled(true);
    f.spice.steep();
    const QUuid gone = f.take(0), kept = f.take(1);
    if (how == "forget") f.spice.forget(*f.shot(gone));
    if (how == "push out") {
      for (int i = 0; i < LumbraSpice::capacity - 1; ++i) f.take(2 + i);
    }
    if (how == "rest") f.spice.rest();
    QVERIFY(!f.shot(gone));
    const QList<Capture> before = f.spice.captures();
    QSignalSpy changes(&f.spice, &LumbraSpice::capturesChanged);
    f.recogniser->answer(gone, {"late"});
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.spice.captures(), before);
    f.recogniser->answer(kept, {"kept"});
    QCOMPARE(bool(f.shot(kept)), how != "rest");
    if (how != "rest") QCOMPARE(f.shot(kept)->text, QString("kept"));
  }

  void aRunThatEndsAfterRestStillAddsItsShot() {
    LumbraFixture f;
    f.spice.setIsEnabled(true);
    f.spice.steep();
    f.spice.captureRegion();
    f.spice.setIsEnabled(false);
    f.spice.rest();
    QVERIFY(f.spice.captures().isEmpty());
    f.tool->finish(0, LumbraFixture::picture(5));
    QCOMPARE(f.spice.captureCount(), 1);
    const QUuid id = f.spice.captures().constFirst().id;
    QVERIFY(f.shot(id)->isReading);
    QVERIFY(f.recogniser->answer(id, {"read as ever"}));
    QCOMPARE(f.shot(id)->text, QString("read as ever"));
  }

  void forgetRemovesOnlyThatShotAndAlwaysAnnounces() {
    LumbraFixture f;
    const QUuid a = f.take(1), b = f.take(2), c = f.take(3);
    QSignalSpy changes(&f.spice, &LumbraSpice::capturesChanged);
    f.spice.forget(*f.shot(b));
    QCOMPARE(f.ids(), (QList<QUuid>{c, a}));
    const Capture stranger(LumbraFixture::picture(), f.clock.wallNow());
    f.spice.forget(stranger);
    QCOMPARE(f.ids(), (QList<QUuid>{c, a}));
    QCOMPARE(changes.count(), 2);
  }

  void lastErrorSurvivesASuccessAndOnlyRestClearsIt() {
    LumbraFixture f;
    f.spice.setIsEnabled(true);
    f.spice.steep();
    QSignalSpy changes(&f.spice, &LumbraSpice::lastErrorChanged);
    f.tool->setLaunchFailure(std::pair{QStringLiteral("maim"), QStringLiteral("Neither maim nor scrot is installed.")});
    f.spice.captureRegion();
    QVERIFY(!f.spice.lastError());  // never from inside the call
    QTRY_COMPARE(f.spice.lastErrorText(), QString("Could not start maim. Neither maim nor scrot is installed."));
    // The same words again announce nothing; a success leaves them.
    f.spice.captureWindow();
    QTest::qWait(0);
    QCOMPARE(changes.count(), 1);
    f.tool->setLaunchFailure(std::nullopt);
    f.take();
    QCOMPARE(f.spice.captureCount(), 1);
    QCOMPARE(f.spice.lastErrorText(), QString("Could not start maim. Neither maim nor scrot is installed."));
    f.tool->setLaunchFailure(std::pair{QStringLiteral("scrot"), QStringLiteral("Permission denied")});
    f.spice.captureScreen();
    QTRY_COMPARE(f.spice.lastErrorText(), QString("Could not start scrot. Permission denied"));
    QCOMPARE(changes.count(), 2);
    f.spice.setIsEnabled(false);
    f.spice.rest();
    QVERIFY(!f.spice.lastError());
    QCOMPARE(changes.count(), 3);
    f.spice.setIsEnabled(true);
    f.spice.steep();
    f.spice.setIsEnabled(false);
    f.spice.rest();
    QCOMPARE(changes.count(), 3);
  }

  // A copy of a shot (a view's row, a script's value) holds its picture only
  // while the spice keeps the shot; the others keep theirs.
  void aShotThatLeavesTakesItsPictureFromEveryCopy_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("forgotten") << "forget";
    QTest::newRow("pushed out") << "push";
    QTest::newRow("rested away") << "rest";
  }
  void aShotThatLeavesTakesItsPictureFromEveryCopy() {
    QFETCH(QString, how);
    LumbraFixture f;
    const QUuid oldest = f.take(0);
    const QUuid kept = f.take(1);
    const Capture copy = *f.shot(oldest);
    QSignalSpy changes(&f.spice, &LumbraSpice::capturesChanged);
    QImage seenWhileAnnounced;
    connect(&f.spice, &LumbraSpice::capturesChanged, this, [&] { seenWhileAnnounced = copy.image(); });
    if (how == "forget") f.spice.forget(copy);
    if (how == "push") {
      for (int i = 0; i < LumbraSpice::capacity - 1; ++i) f.take(2 + i);
    }
    if (how == "rest") f.spice.rest();
    QVERIFY(!f.shot(oldest));
    QVERIFY(copy.image().isNull());
    QCOMPARE(seenWhileAnnounced, LumbraFixture::picture(0));  // the views let go of it first
    if (how != "rest") QCOMPARE(f.shot(kept)->image(), LumbraFixture::picture(1));
    QVERIFY(changes.count() >= 1);
  }

  // Said like a failed launch: until the spice rests, and the next shot still comes.
  void aShotThatCannotBeReadSaysWhy() {
    LumbraFixture f;
    QSignalSpy changes(&f.spice, &LumbraSpice::lastErrorChanged);
    f.spice.captureScreen();
    f.tool->spoil(0, QStringLiteral("it is not a regular file"));
    QCOMPARE(f.spice.lastErrorText(), QString("The shot could not be read: it is not a regular file"));
    QCOMPARE(f.spice.captureCount(), 0);
    f.take(1);
    QCOMPARE(f.spice.captureCount(), 1);
    QCOMPARE(f.spice.lastErrorText(), QString("The shot could not be read: it is not a regular file"));
    QCOMPARE(changes.count(), 1);
    f.spice.rest();
    QVERIFY(!f.spice.lastError());
  }

  // A moment after the first steep, once a process; a rest before then
  // leaves no timer, and the next steep starts the wait again.
  void warmsUpOnceAProcessAfterTheFirstSteep() {
    LumbraFixture f;
    f.spice.load(LumbraFixture::picture());
    f.spice.setIsEnabled(true);
    f.spice.steep();
    f.clock.advance(seconds(LumbraSpice::warmUpDelay / 2));
    f.spice.setIsEnabled(false);
    f.spice.rest();
    QCOMPARE(f.clock.pending(), 0);
    QCOMPARE(f.recogniser->warmUps(), 0);
    for (int i = 0; i < 3; ++i) {
      f.spice.setIsEnabled(true);
      f.spice.steep();
      f.clock.advance(seconds(LumbraSpice::warmUpDelay));
      f.spice.setIsEnabled(false);
      f.spice.rest();
    }
    QCOMPARE(f.recogniser->warmUps(), 1);
    QCOMPARE(f.clock.pending(), 0);
  }

  // A recogniser that cannot be loaded is said in the pane, again after a
  // rest, and shots are still taken and kept.
  void aRecogniserThatCannotLoadIsSaidAndShotsGoOn() {
    LumbraFixture f;
    f.spice.setIsEnabled(true);
    f.spice.steep();
    f.clock.advance(seconds(LumbraSpice::warmUpDelay));
    QSignalSpy changes(&f.spice, &LumbraSpice::lastErrorChanged);
    f.recogniser->failToLoad("no such file");
    const QString said = "Text cannot be read: the text recogniser could not be loaded (no such file). Shots are kept "
                         "without their text.";
    QCOMPARE(f.spice.lastErrorText(), said);
    QCOMPARE(changes.count(), 1);
    const QUuid id = f.take();
    QVERIFY(f.recogniser->answer(id, {}));
    QCOMPARE(f.shot(id)->text, std::nullopt);
    QCOMPARE(f.spice.lastErrorText(), said);
    f.spice.setIsEnabled(false);
    f.spice.rest();
    QVERIFY(!f.spice.lastError());
    f.spice.setIsEnabled(true);
    f.spice.steep();
    QCOMPARE(f.spice.lastErrorText(), said);
    QCOMPARE(f.recogniser->warmUps(), 1);
  }

  // The demo's picture arrives whether the spice is on or off, and is read
  // like any shot; without one nothing happens.
  void demoPictureIsAShotLikeAnyOther() {
    LumbraFixture f;
    f.spice.seedDemo({});
    QVERIFY(f.spice.captures().isEmpty());
    f.spice.seedDemo({LumbraFixture::picture(3), std::nullopt});
    QCOMPARE(f.spice.captureCount(), 1);
    const QUuid id = f.spice.captures().constFirst().id;
    QCOMPARE(f.recogniser->pending(), QList<QUuid>{id});
    f.recogniser->answer(id, {"demo"});
    QCOMPARE(f.shot(id)->text, QString("demo"));
  }

  void copiesThePictureOrTheTextAsOneChange() {
    LumbraFixture f;
    const QUuid id = f.take(4);
    const qint64 start = f.board.changeCount();
    f.spice.copyText(*f.shot(id));  // nothing read yet: nothing copied
    QCOMPARE(f.board.changeCount(), start);

    f.spice.copyImage(*f.shot(id));
    QCOMPARE(f.board.changeCount(), start + 1);
    QVERIFY(f.board.contents()->formats().contains("image/png"));
    QVERIFY(!f.board.contents()->hasText());
    QCOMPARE(QImage::fromData(f.board.contents()->data("image/png")), LumbraFixture::picture(4));

    f.recogniser->answer(id, {"first", "", "third"});
    f.spice.copyText(*f.shot(id));
    QCOMPARE(f.board.changeCount(), start + 2);
    QCOMPARE(f.board.contents()->formats(), QStringList{"text/plain"});
    QCOMPARE(f.board.contents()->text(), QString("first\n\nthird"));

    const QUuid none = f.take(5);
    f.recogniser->answer(none, {});
    f.spice.copyText(*f.shot(none));
    QCOMPARE(f.board.changeCount(), start + 2);
    QCOMPARE(f.board.contents()->text(), QString("first\n\nthird"));
  }

  // The panel's event loop may drop the shot, or the whole list, before the
  // user answers: the picture handed in is written all the same.
  void savesThePictureHandedIn_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "";
    QTest::newRow("its text arrives") << "answer";
    QTest::newRow("it is forgotten") << "forget";
    QTest::newRow("it is pushed out") << "push out";
    QTest::newRow("the spice rests") << "rest";
  }
  void savesThePictureHandedIn() {
    QFETCH(QString, meanwhile);
    LumbraFixture f;
    QTemporaryDir dir;
    const QUuid id = f.take(7);
    f.panel->answer = dir.filePath("shot.png");
    f.panel->whileOpen = [&] {
      if (meanwhile == "answer") f.recogniser->answer(id, {"words"});
      if (meanwhile == "forget") f.spice.forget(*f.shot(id));
      if (meanwhile == "push out") {
        for (int i = 0; i < LumbraSpice::capacity; ++i) f.take(8 + i);
      }
      if (meanwhile == "rest") f.spice.rest();
    };
    // Handed in as the views hand it: the spice's own element.
    f.spice.save(f.spice.captures().constFirst());
    QCOMPARE(f.panel->asked.size(), 1);
    // Written on the spice's own thread, and in place only once whole.
    QTRY_VERIFY(QFile::exists(dir.filePath("shot.png")));
    QCOMPARE(QImage(dir.filePath("shot.png")).convertToFormat(QImage::Format_RGB32), LumbraFixture::picture(7));
    QVERIFY(f.panel->failures.isEmpty());
  }

  void aCancelledPanelWritesNothing() {
    LumbraFixture f;
    QTemporaryDir dir;
    f.take();
    f.panel->answer = std::nullopt;
    f.spice.save(f.spice.captures().constFirst());
    QCOMPARE(f.panel->asked.size(), 1);
    QVERIFY(filesBelow(dir.path()).isEmpty());
    QVERIFY(f.panel->failures.isEmpty());
  }

  // Written beside the file and moved over it only when whole: a write that
  // fails leaves the file it would replace as it was, and is shown.
  void aFailedSaveKeepsTheOldFileAndSaysSo_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("the disk takes no more") << "file size limit";
    QTest::newRow("no such folder") << "missing folder";
    QTest::newRow("a picture that cannot be encoded") << "null picture";
  }
  void aFailedSaveKeepsTheOldFileAndSaysSo() {
    QFETCH(QString, fault);
    LumbraFixture f;
    QTemporaryDir dir;
    const QString target = fault == "missing folder" ? dir.filePath("gone/shot.png") : dir.filePath("shot.png");
    {
      QFile old(dir.filePath("shot.png"));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("the shot saved before");
    }
    QImage picture(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    f.spice.load(fault == "null picture" ? QImage() : picture);
    f.panel->answer = target;

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    if (fault == "file size limit") {
      // Past the limit a write fails (it would raise SIGXFSZ), root's too.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit small = before;
      small.rlim_cur = 4096;
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    f.spice.save(f.spice.captures().constFirst());
    QTRY_COMPARE(f.panel->failures.size(), 1);
    setrlimit(RLIMIT_FSIZE, &before);

    QCOMPARE(contents(dir.filePath("shot.png")), QByteArray("the shot saved before"));
    QCOMPARE(filesBelow(dir.path()), QStringList{dir.filePath("shot.png")});
    QVERIFY(f.panel->failures.first().startsWith("The shot could not be saved.\n" + target + "\n"));
    QVERIFY(f.panel->failures.first().size() > QString("The shot could not be saved.\n\n").size() + target.size());
    QVERIFY(!f.spice.lastError());
  }

  void suggestsANameAFileCanHave_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "fa_IR", "ar_EG", "zh_CN"}) {
      QTest::newRow(name) << name;
    }
  }
  void suggestsANameAFileCanHave() {
    QFETCH(QString, locale);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58));
    const QString name = LumbraSpice::suggestedName(when);
    const QString time = LumbraSpice::timeText(when);
    QLocale::setDefault(previous);
    QVERIFY2(name.startsWith("Lumbra ") && name.endsWith(".png"), qPrintable(name));
    QVERIFY2(!name.contains(u'/'), qPrintable(name));
    for (const QChar c : name) QVERIFY2(c.category() != QChar::Other_Control, qPrintable(name));
    // The time keeps its seconds and drops its zone.
    QVERIFY2(name.contains(time), qPrintable(name));
    QVERIFY2(time.contains(QLocale(locale).toString(58)), qPrintable(time));
    QVERIFY2(!time.contains(when.timeZoneAbbreviation()), qPrintable(time));
  }

  // The real screenshot tool, played by a script: a run that gives no
  // picture adds nothing, one that leaves a file that is no picture says so,
  // and no run leaves a file behind.
  void runsThatGiveNoPictureAddNothingAndLeaveNoFile_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("status");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("shots");
    QTest::addColumn<bool>("said");
    const QByteArray red = png(LumbraFixture::picture(2));
    QTest::newRow("a picture") << red << 0 << Ending::Exit << 1 << false;
    QTest::newRow("Escape") << QByteArray() << 1 << Ending::Exit << 0 << false;
    QTest::newRow("a crash after writing") << red << 0 << Ending::Crash << 0 << false;
    QTest::newRow("not a picture") << QByteArray("GIF89a, not really") << 0 << Ending::Exit << 0 << true;
    QTest::newRow("no file") << QByteArray() << 0 << Ending::Exit << 0 << false;
  }
  void runsThatGiveNoPictureAddNothingAndLeaveNoFile() {
    QFETCH(QByteArray, picture);
    QFETCH(int, status);
    QFETCH(Ending, ending);
    QFETCH(int, shots);
    QFETCH(bool, said);
    FakeCaptureProgram program;
    program.behave(picture, status, ending);
    QTemporaryDir scratch;
    auto* tool = new ProcessCaptureTool({}, {program.folder()}, scratch.path());
    LumbraFixture f;
    LumbraSpice spice(f.context, std::unique_ptr<CaptureTool>(tool), std::make_unique<FakeRecogniser>(),
                      std::make_unique<FakeSavePanel>());
    QSignalSpy ended(tool, &CaptureTool::ended);
    spice.captureRegion();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QCOMPARE(spice.captureCount(), shots);
    if (shots) QCOMPARE(spice.captures().constFirst().image().convertToFormat(QImage::Format_RGB32), LumbraFixture::picture(2));
    QCOMPARE(filesBelow(scratch.path()), QStringList());
    QCOMPARE(spice.lastError().has_value(), said);
    if (said) QVERIFY2(spice.lastError()->startsWith("The shot could not be read: "), qPrintable(*spice.lastError()));
  }
};

QTEST_MAIN(TestLumbraSpice)
#include "tst_lumbraspice.moc"
