#include "spices/Brumel/tests/BrumelFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The contents of a copy, by format; "text" is set as a string.
using Formats = QHash<QString, QByteArray>;

QMimeData* mime(const Formats& formats) {
  auto data = new QMimeData;
  for (auto it = formats.begin(); it != formats.end(); ++it) {
    if (it.key() == "text")
      data->setText(QString::fromUtf8(it.value()));
    else
      data->setData(it.key(), it.value());
  }
  return data;
}

}  // namespace

class TestBrumelSpice : public QObject {
  Q_OBJECT
 private slots:
  void classifies_data() {
    QTest::addColumn<Formats>("formats");
    QTest::addColumn<QString>("kind");  // empty: no entry
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("text");  // null: none

    const QString none;
    QTest::newRow("plain text") << Formats{{"text", "hello there"}} << "text" << "hello there" << "hello there";
    QTest::newRow("multi-line text without a marker")
        << Formats{{"text", "line one\nline two"}} << "text" << "line one\nline two" << "line one\nline two";
    QTest::newRow("blanks and newlines only") << Formats{{"text", "  \n\t \r\n "}} << "" << none << none;
    QTest::newRow("nothing") << Formats{} << "" << none << none;
    QTest::newRow("three-digit colour") << Formats{{"text", "#FA0"}} << "colour" << "#FA0" << "#FA0";
    QTest::newRow("six mixed-case digits, blanks kept")
        << Formats{{"text", "  #1e90Ff\n"}} << "colour" << "  #1e90Ff\n" << "  #1e90Ff\n";
    QTest::newRow("four digits") << Formats{{"text", "#1234"}} << "text" << "#1234" << "#1234";
    QTest::newRow("a non-digit among six") << Formats{{"text", "#12G45Z"}} << "text" << "#12G45Z" << "#12G45Z";
    QTest::newRow("no number sign") << Formats{{"text", "1e90ff"}} << "text" << "1e90ff" << "1e90ff";
    QTest::newRow("lower-case select") << Formats{{"text", "select * from tea"}} << "text" << "select * from tea"
                                       << "select * from tea";
    QTest::newRow("upper-case SELECT") << Formats{{"text", "SELECT * FROM tea"}} << "code" << "SELECT * FROM tea"
                                       << "SELECT * FROM tea";
    for (const char* code : {"func brew()", "class Pot", "import os", "const x = 1", "def steep(t):", "return 4",
                             "xs.map(x => x)", "boil();", "if (hot) {\n  pour\n}", "<b>strong</b>"}) {
      QTest::addRow("marker in %s", code) << Formats{{"text", code}} << "code" << code << code;
    }
    for (const char* code : {"ccclass Pot", "dedef f():", "\xc3\xbc</b>", "tea, then </"}) {
      QTest::addRow("marker within %s", code) << Formats{{"text", code}} << "code" << code << code;
    }
    QTest::newRow("a marker's space trimmed away") << Formats{{"text", "  return \n"}} << "text" << "  return \n"
                                                   << "  return \n";
    QTest::newRow("web address") << Formats{{"text/uri-list", "https://example.org/a%20b?q=1\r\n"}} << "url"
                                 << "https://example.org/a%20b?q=1" << "https://example.org/a%20b?q=1";
    QTest::newRow("file") << Formats{{"text/uri-list", "file:///home/tea/Notes/plan.txt\r\n"}} << "file"
                          << "plan.txt" << "/home/tea/Notes/plan.txt";
    QTest::newRow("folder with a trailing slash") << Formats{{"text/uri-list", "file:///home/tea/Notes/\r\n"}}
                                                  << "file" << "Notes" << "/home/tea/Notes";
    QTest::newRow("file on localhost") << Formats{{"text/uri-list", "file://localhost/tmp/x.txt\r\n"}} << "file"
                                       << "x.txt" << "/tmp/x.txt";
    QTest::newRow("file with an escaped name") << Formats{{"text/uri-list", "file:///tmp/tea%20leaves.txt\r\n"}}
                                               << "file" << "tea leaves.txt" << "/tmp/tea leaves.txt";
    QTest::newRow("file on another host: a URL")
        << Formats{{"text/uri-list", "file://tea-server.example/srv/x.txt\r\n"}} << "url"
        << "file://tea-server.example/srv/x.txt" << "file://tea-server.example/srv/x.txt";
    QTest::newRow("comment lines skipped")
        << Formats{{"text/uri-list", "# copied from a file manager\r\nfile:///a/one.txt\r\n# end\r\n"}} << "file"
        << "one.txt" << "/a/one.txt";
    QTest::newRow("only comments: the text")
        << Formats{{"text/uri-list", "# nothing here\r\n"}, {"text", "nothing here"}} << "text" << "nothing here"
        << "nothing here";
    QTest::newRow("several files: the first")
        << Formats{{"text/uri-list", "file:///a/one.txt\r\nfile:///b/two.txt\r\n"}} << "file" << "one.txt"
        << "/a/one.txt";
    QTest::newRow("URL and text: the URL")
        << Formats{{"text/uri-list", "https://example.org/\r\n"}, {"text", "Example"}} << "url"
        << "https://example.org/" << "https://example.org/";
    QTest::newRow("unreadable URL list: the text")
        << Formats{{"text/uri-list", "just words\r\n"}, {"text", "just words"}} << "text" << "just words"
        << "just words";
    QTest::newRow("PNG") << Formats{{"image/png", "\x89PNG\r\n"}} << "image" << "Image" << none;
    QTest::newRow("TIFF of no length") << Formats{{"image/tiff", ""}} << "image" << "Image" << none;
    QTest::newRow("image and text: the text")
        << Formats{{"image/png", "\x89PNG"}, {"text", "caption"}} << "text" << "caption" << "caption";
    QTest::newRow("image and blank text: the image")
        << Formats{{"image/png", "\x89PNG"}, {"text", " \n"}} << "image" << "Image" << none;
    QTest::newRow("marked secret") << Formats{{"text", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}} << ""
                                   << none << none;
    QTest::newRow("hint that is not secret")
        << Formats{{"text", "hunter2"}, {"x-kde-passwordManagerHint", "public"}} << "text" << "hunter2" << "hunter2";
  }
  void classifies() {
    QFETCH(Formats, formats);
    QFETCH(QString, kind);
    QFETCH(QString, preview);
    QFETCH(QString, text);
    BrumelFixture f;
    f.workspace.setFrontmost(RunningApp{"org.example.Editor", "Editor"});
    f.copy(mime(formats));
    if (kind.isEmpty()) {
      QVERIFY(f.spice.items().isEmpty());
      return;
    }
    QCOMPARE(f.spice.items().size(), 1);
    const Wound& w = f.spice.items().first();
    QCOMPARE(w.kindName(), kind);
    QCOMPARE(w.preview, preview);
    QCOMPARE(w.text.has_value(), !text.isNull());
    if (!text.isNull()) QCOMPARE(*w.text, text);
    QCOMPARE(w.source, QString("Editor"));
    QCOMPARE(w.woundAt, f.clock.wallNow());
    QVERIFY(!w.pinned);
    QVERIFY(!w.id.isNull());
  }

  void kindsHaveTheirRawValues() {
    const QStringList raw{"text", "code", "url", "colour", "image", "file"};
    for (const QString& r : raw) QCOMPARE(Wound::rawValue(*Wound::kindFromRawValue(r)), r);
    QVERIFY(!Wound::kindFromRawValue("Text"));
    QVERIFY(!Wound::kindFromRawValue("color"));
  }

  void previewCountsCharactersAsTheyAreSeen_data() {
    QTest::addColumn<QString>("unit");  // one character as seen
    QTest::newRow("ASCII") << "a";
    QTest::newRow("letter and combining accent") << "e\u0301";
    QTest::newRow("flag") << "\U0001F1F3\U0001F1F4";
    QTest::newRow("family of four") << "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    QTest::newRow("letter with five marks") << "a\u0301\u0302\u0303\u0304\u0305";
  }
  void previewCountsCharactersAsTheyAreSeen() {
    QFETCH(QString, unit);
    BrumelFixture f;
    const QString text = "\n " + unit.repeated(450);
    f.copy(text);
    const Wound& w = f.spice.items().first();
    QCOMPARE(w.preview, "\n " + unit.repeated(398));
    QCOMPARE(*w.text, text);
  }

  // Whatever the copy, the preview stays a few code units a character: one
  // cluster of marks or one huge address would cost seconds to draw.
  void previewIsBoundedInCodeUnits_data() {
    QTest::addColumn<Formats>("formats");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preview");
    const QString marks = "a" + QString(200000, QChar(0x0301));
    QTest::newRow("one cluster of 200,000 marks") << Formats{{"text", marks.toUtf8()}} << marks << marks.left(32);
    const QString late = "tea " + marks;
    QTest::newRow("such a cluster after plain text") << Formats{{"text", late.toUtf8()}} << late << late.left(36);
    const QString pair = "b" + QString(30, QChar(0x0301)) + QString::fromUtf8("\U0001D1AA");  // a mark past the BMP
    QTest::newRow("never half a surrogate pair") << Formats{{"text", pair.toUtf8()}} << pair << pair.left(31);
    const QString address = "https://example.org/?q=" + QString(10'000'000, 'a');
    QTest::newRow("a 10 MB address") << Formats{{"text/uri-list", address.toLatin1() + "\r\n"}} << address
                                     << address.left(400);
  }
  void previewIsBoundedInCodeUnits() {
    QFETCH(Formats, formats);
    QFETCH(QString, text);
    QFETCH(QString, preview);
    BrumelFixture f;
    f.copy(mime(formats));
    const Wound& w = f.spice.items().first();
    QCOMPARE(w.preview, preview);
    QVERIFY(*w.text == text);  // kept whole for the put-back
  }

  // A copy of tens of megabytes is read once, and only its head is looked at twice.
  void hugeCopyIsReadOnce() {
    BrumelFixture f;
    const QString text = QString("tea leaves ").repeated(3'000'000);  // 33 million characters
    f.board.copyText(text);
    f.board.resetReads();
    f.tick();
    QCOMPARE(f.board.reads(), 1);
    const Wound& w = f.spice.items().first();
    QCOMPARE(w.preview.size(), 400);
    QCOMPARE(w.text->size(), text.size());
    f.tick();
    f.tick();
    QCOMPARE(f.board.reads(), 1);
  }

  // A text longer than kindLaterFrom shows at once as text, and its kind
  // follows from the worker; up to that length the kind is found at once.
  void aLongTextsKindFollowsFromTheWorker_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    const qsizetype at = BrumelSpice::kindLaterFrom;
    QTest::newRow("code, at the length") << at << "\nclass Tea {}" << "code" << "code";
    QTest::newRow("code, past it") << at + 1 << "\nclass Tea {}" << "text" << "code";
    QTest::newRow("text, past it") << at + 1 << "\nsteeped" << "text" << "text";
  }
  void aLongTextsKindFollowsFromTheWorker() {
    QFETCH(qsizetype, length);
    QFETCH(QString, tail);
    QFETCH(QString, first);
    QFETCH(QString, then);
    BrumelFixture f;
    QSignalSpy changed(&f.spice, &BrumelSpice::itemsChanged);
    f.copy(QString(length - tail.size(), u'a') + tail);
    QCOMPARE(f.spice.items().first().kindName(), first);
    QCOMPARE(changed.count(), 1);
    // A second long copy queues behind the first: once its kind is in, so is the first's.
    f.copy(QString(BrumelSpice::kindLaterFrom, u'b') + "();");
    QTRY_COMPARE(f.spice.items().last().kindName(), QString("code"));
    QCOMPARE(f.spice.items().first().kindName(), then);
    QCOMPARE(changed.count(), first == then ? 3 : 4);
  }

  // A long copy of a held text is the same entry, its kind known or not, and
  // an entry forgotten while its kind is found stays gone.
  void aLongTextsKindComesBackOnlyToItsEntry() {
    BrumelFixture f;
    const auto longText = [](char16_t c, const char* tail) { return QString(BrumelSpice::kindLaterFrom, c) + tail; };
    const QString code = longText(u'c', "\nreturn tea;");
    f.copy(code);
    f.copy(code);  // while its kind is found
    QCOMPARE(f.spice.items().size(), 1);
    const QUuid held = f.spice.items().first().id;
    f.copy(longText(u'd', "();"));  // queued behind it: once this kind is in, so is the first's
    QTRY_COMPARE(f.spice.items().last().kindName(), QString("code"));
    QCOMPARE(f.spice.items().first().kindName(), QString("code"));
    f.copy(code);  // its kind known
    QCOMPARE(f.spice.items().size(), 2);
    QCOMPARE(f.spice.items().first().id, held);

    f.copy(longText(u'e', "();"));
    f.spice.forget(f.spice.items().last());
    f.copy(longText(u'f', "();"));
    QTRY_COMPARE(f.spice.items().last().kindName(), QString("code"));
    QCOMPARE(f.previews(f.spice.items()).join("").count(u'e'), 0);
    QCOMPARE(f.spice.items().size(), 3);
  }

  // The spice goes with a kind still being found: nothing reaches it after.
  void aSpiceThatGoesDropsTheKindUnderWay() {
    auto f = std::make_unique<BrumelFixture>();
    f->copy(QString(32 << 20, u'e'));
    f.reset();
    QCoreApplication::processEvents();
  }

  // A large copy arrives some polls after the count moved: it is taken once,
  // and a newer copy on its way replaces it.
  void aCopyOnItsWayIsTakenWhenItArrives() {
    BrumelFixture f;
    f.board.holdCopies(true);
    f.copy("slow");
    f.tick();
    QVERIFY(f.spice.items().isEmpty());
    f.board.copyText("newer");
    f.tick();
    f.board.deliver();
    f.tick();
    f.tick();
    QCOMPARE(f.previews(f.spice.items()), QStringList({"newer"}));
  }

  void idleTicksReadNothing() {
    BrumelFixture f;
    f.copy("once");
    f.board.resetReads();
    QSignalSpy changed(&f.spice, &BrumelSpice::itemsChanged);
    for (int i = 0; i < 10; ++i) f.tick();
    QCOMPARE(f.board.reads(), 0);
    QCOMPARE(changed.count(), 0);
  }

  void repetitionRefreshes_data() {
    QTest::addColumn<Formats>("first");
    QTest::addColumn<Formats>("second");
    QTest::addColumn<int>("entries");
    const QByteArray head(400, 'x');
    QTest::newRow("same text") << Formats{{"text", "tea"}} << Formats{{"text", "tea"}} << 1;
    QTest::newRow("precomposed and decomposed")
        << Formats{{"text", "caf\u00e9"}} << Formats{{"text", "cafe\u0301"}} << 1;
    QTest::newRow("case differs") << Formats{{"text", "Tea"}} << Formats{{"text", "tea"}} << 2;
    QTest::newRow("same first 400 characters") << Formats{{"text", head + "one"}} << Formats{{"text", head + "two"}}
                                               << 1;
    QTest::newRow("two different images") << Formats{{"image/png", "one"}} << Formats{{"image/tiff", "two"}} << 1;
    QTest::newRow("same file name, other folder")
        << Formats{{"text/uri-list", "file:///a/plan.txt"}} << Formats{{"text/uri-list", "file:///b/plan.txt"}} << 1;
    QTest::newRow("same address as URL and as text")
        << Formats{{"text/uri-list", "https://example.org/"}} << Formats{{"text", "https://example.org/"}} << 2;
  }
  void repetitionRefreshes() {
    QFETCH(Formats, first);
    QFETCH(Formats, second);
    QFETCH(int, entries);
    BrumelFixture f;
    f.workspace.setFrontmost(RunningApp{"first", "First"});
    f.copy(mime(first));
    const Wound original = f.spice.items().first();
    f.copy("between");
    f.workspace.setFrontmost(RunningApp{"second", "Second"});
    f.clock.advance(seconds(60));
    QSignalSpy changed(&f.spice, &BrumelSpice::itemsChanged);
    f.copy(mime(second));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.spice.items().size(), entries + 1);
    const Wound& kept = f.spice.items().first();
    QCOMPARE(kept.id, original.id);
    if (entries == 2) {
      QCOMPARE(kept.woundAt, original.woundAt);
      return;
    }
    // Refreshed in place: the first copy's text and source stay, its time moves.
    QCOMPARE(kept.text, original.text);
    QCOMPARE(kept.source, QString("First"));
    QCOMPARE(kept.woundAt, f.clock.wallNow());
    QCOMPARE(f.spice.visible().first().id, original.id);
  }

  void trimsTheLongestUnseenAtCapacity() {
    BrumelFixture f;
    f.copy("pinned early");
    f.spice.togglePin(f.held("pinned early"));
    for (int i = 0; i < 500; ++i) f.copy(QString::number(i));
    QCOMPARE(f.spice.items().size(), 501);
    f.copy("0");  // seen again: now the newest, so "1" is the oldest
    f.copy("new");
    QCOMPARE(f.spice.items().size(), 501);
    QVERIFY(f.held("pinned early").pinned);
    QVERIFY(f.held("1").id.isNull());
    QVERIFY(!f.held("0").id.isNull());
    QCOMPARE(f.spice.items().last().preview, QString("new"));
  }

  // The kept texts have a total: past it the longest unseen unpinned entries
  // go, the pinned and the newest copy stay.
  void trimsTheLongestUnseenPastTheTextBudget() {
    BrumelFixture f;
    const qsizetype quarter = BrumelSpice::textBudget / 4 / qsizetype(sizeof(QChar));
    const auto big = [&](char c) { return QString(quarter, QChar(c)); };
    f.copy(big('p'));
    f.spice.togglePin(f.spice.items().first());
    f.copy("small");
    const auto heads = [&f] {
      QStringList out;
      for (const Wound& w : f.spice.items()) out << w.preview.left(1);
      return out;
    };
    for (const char c : {'a', 'b', 'h'}) f.copy(big(c));
    QCOMPARE(heads(), QStringList({"p", "a", "b", "h"}));  // the oldest went, small as it was
    f.copy(big('a'));  // seen again: now "b" is the longest unseen
    f.copy(big('k'));
    QCOMPARE(heads(), QStringList({"p", "a", "h", "k"}));
    // A copy larger than the whole budget is kept, alone beside the pinned one.
    f.copy(QString(BrumelSpice::textBudget, QChar('z')));
    QCOMPARE(heads(), QStringList({"p", "z"}));
  }

  // With the wall clock set back, the new copy has the oldest time but is kept.
  void clockSetBackCannotTrimTheNewestCopy() {
    BrumelFixture f;
    for (int i = 0; i < 500; ++i) f.copy(QString::number(i));
    f.clock.setWallTime(f.clock.wallNow().addDays(-1));
    f.copy("after the change");
    QCOMPARE(f.spice.items().size(), 500);
    QVERIFY(!f.held("after the change").id.isNull());
    QVERIFY(f.held("0").id.isNull());
  }

  void unpinningAtCapacityWaitsForTheNextCopy() {
    BrumelFixture f;
    f.copy("keeper");
    f.spice.togglePin(f.held("keeper"));
    for (int i = 0; i < 500; ++i) f.copy(QString::number(i));
    f.spice.togglePin(f.held("keeper"));
    QCOMPARE(f.spice.items().size(), 501);
    f.copy("next");
    QCOMPARE(f.spice.items().size(), 500);
    QVERIFY(f.held("keeper").id.isNull());
    QVERIFY(f.held("0").id.isNull());
    QVERIFY(!f.held("1").id.isNull());
  }

  void restingKeepsThePinnedAndSteepingSkipsWhatIsThere() {
    BrumelFixture f(false);
    f.board.copyText("before steeping");
    f.spice.steep();
    QCOMPARE(f.clock.pending(), 1);
    f.tick();
    QVERIFY(f.spice.items().isEmpty());
    f.copy("one");
    f.copy("two");
    f.spice.togglePin(f.held("one"));
    f.spice.setSearch("o");
    f.spice.rest();
    QCOMPARE(f.clock.pending(), 0);
    QCOMPARE(f.previews(f.spice.items()), QStringList({"one"}));
    QCOMPARE(f.spice.search(), QString("o"));
    f.board.copyText("while resting");
    f.tick();
    f.spice.rest();
    f.spice.steep();
    f.spice.steep();
    QCOMPARE(f.clock.pending(), 1);
    f.tick();
    QCOMPARE(f.spice.items().size(), 1);
  }

  void putBackIsNotRecordedButTheNextCopyIs() {
    BrumelFixture f;
    f.copy("first");
    f.copy("second");
    f.spice.restore(f.held("first"));
    QCOMPARE(f.board.contents()->text(), QString("first"));
    QCOMPARE(f.board.contents()->formats(), QStringList({"text/plain"}));
    f.tick();
    QCOMPARE(f.visiblePreviews(), QStringList({"second", "first"}));
    f.copy("third");
    QCOMPARE(f.visiblePreviews(), QStringList({"third", "second", "first"}));
  }

  // Another spice (the screenshot tool) copying through the same clipboard:
  // each copy is one entry, a repeated one refreshes it, a picture is an image.
  void anotherSpicesCopyIsOneEntry() {
    BrumelFixture f;
    f.board.writeString("read in a shot");
    f.tick();
    f.board.writeString("read in a shot");
    f.tick();
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    f.board.writeImage(picture);
    f.tick();
    QCOMPARE(f.spice.items().size(), 2);
    QCOMPARE(f.spice.items()[0].kind, Wound::Kind::Text);
    QCOMPARE(f.spice.items()[0].text, QString("read in a shot"));
    QCOMPARE(f.spice.items()[1].kind, Wound::Kind::Image);
  }

  void putBackOfAFileWritesItsPath() {
    BrumelFixture f;
    f.board.copyUrls({QUrl::fromLocalFile("/home/tea/plan.txt")});
    f.tick();
    f.spice.restore(f.spice.items().first());
    QCOMPARE(f.board.contents()->text(), QString("/home/tea/plan.txt"));
  }

  void imageCannotBePutBack() {
    BrumelFixture f;
    f.board.copyData({{"image/png", "png"}});
    f.tick();
    const qint64 count = f.board.changeCount();
    f.spice.restore(f.spice.items().first());
    QCOMPARE(f.board.changeCount(), count);
  }

  void sourceIsTheProgramInFront_data() {
    QTest::addColumn<std::optional<RunningApp>>("front");
    QTest::addColumn<QString>("source");
    QTest::newRow("named") << std::optional<RunningApp>(RunningApp{"org.example.Editor", "Editor"}) << "Editor";
    QTest::newRow("nameless") << std::optional<RunningApp>(RunningApp{"x", ""}) << QString();
    QTest::newRow("none") << std::optional<RunningApp>() << QString();
  }
  void sourceIsTheProgramInFront() {
    QFETCH(std::optional<RunningApp>, front);
    QFETCH(QString, source);
    BrumelFixture f;
    f.workspace.setFrontmost(front);
    f.copy("tea");
    QCOMPARE(f.spice.items().first().source, source);
    QCOMPARE(f.spice.items().first().source.isNull(), source.isNull());
  }

  void visibleIsPinnedFirstThenNewest() {
    BrumelFixture f;
    for (const char* s : {"a", "b", "c", "d"}) f.copy(s);
    f.spice.togglePin(f.held("a"));
    f.spice.togglePin(f.held("c"));
    QCOMPARE(f.visiblePreviews(), QStringList({"c", "a", "d", "b"}));
    f.copy("b");
    QCOMPARE(f.visiblePreviews(), QStringList({"c", "a", "b", "d"}));
    QCOMPARE(f.previews(f.spice.items()), QStringList({"a", "b", "c", "d"}));
  }

  void searchLooksAtPreviewsCaselessly_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("empty: everything") << "" << QStringList{"Image", "Café au lait", "black tea", "Q\u0303"};
    QTest::newRow("whole character with its mark") << "q\u0303" << QStringList{"Q\u0303"};
    QTest::newRow("other case") << "CAFÉ" << QStringList{"Café au lait"};
    QTest::newRow("decomposed accent") << "cafe\u0301" << QStringList{"Café au lait"};
    QTest::newRow("accent matters") << "cafe" << QStringList{};
    QTest::newRow("part of a character") << "q" << QStringList{};
    QTest::newRow("image in capitals") << "IMAGE" << QStringList{"Image"};
    QTest::newRow("not trimmed") << "tea " << QStringList{};
    QTest::newRow("inner space") << "k t" << QStringList{"black tea"};
    QTest::newRow("not the source") << "Editor" << QStringList{};
  }
  void searchLooksAtPreviewsCaselessly() {
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    BrumelFixture f;
    f.workspace.setFrontmost(RunningApp{"editor", "Editor"});
    f.copy("Q\u0303");
    f.copy("black tea");
    f.copy("Caf\u00e9 au lait");
    f.board.copyData({{"image/png", "png"}});
    f.tick();
    f.spice.setSearch(search);
    QCOMPARE(f.visiblePreviews(), found);
  }

  // Full case folding: one character may fold to several ("ß" to "ss"), and a
  // match still covers whole characters of the preview.
  void searchFoldsCaseFully_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("ss finds sharp s") << "STRASSE" << QStringList{"Straße"};
    QTest::newRow("capital sharp s") << "STRA\u1E9EE" << QStringList{"Straße"};
    QTest::newRow("a ligature's letters") << "FINE" << QStringList{"\uFB01ne tea"};
    QTest::newRow("final sigma") << "ΛΟΓΟΣ" << QStringList{"λογος"};
    QTest::newRow("half of sharp s") << "stras" << QStringList{};
    QTest::newRow("half of a ligature") << "f" << QStringList{};
  }
  void searchFoldsCaseFully() {
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    BrumelFixture f;
    for (const QString& s : {QString("Straße"), QString("\uFB01ne tea"), QString("λογος")}) f.copy(s);
    f.spice.setSearch(search);
    QCOMPARE(f.visiblePreviews(), found);
  }

  void searchBeyondThePreviewIsNotFound() {
    BrumelFixture f;
    f.copy(QString("x").repeated(400) + " hidden");
    f.spice.setSearch("hidden");
    QVERIFY(f.spice.visible().isEmpty());
    f.spice.setSearch("xxx");
    QCOMPARE(f.spice.visible().size(), 1);
  }

  void everyChangeInPlaceNotifies() {
    BrumelFixture f;
    QSignalSpy items(&f.spice, &BrumelSpice::itemsChanged);
    QSignalSpy search(&f.spice, &BrumelSpice::searchChanged);
    f.copy("tea");           // append
    f.copy("tea");           // refresh
    const Wound w = f.held("tea");
    f.spice.togglePin(w);    // pin
    f.spice.togglePin(w);    // unpin
    f.spice.forget(w);       // removal
    QCOMPARE(items.count(), 5);
    f.spice.forget(w);       // nothing held any more
    f.spice.togglePin(w);
    QCOMPARE(items.count(), 5);
    f.spice.setSearch("t");
    f.spice.setSearch("t");
    QCOMPARE(search.count(), 1);
  }

  void forgetRemovesOnlyThatEntry() {
    BrumelFixture f;
    f.copy("a");
    f.copy("b");
    f.spice.forget(f.held("a"));
    QCOMPARE(f.previews(f.spice.items()), QStringList({"b"}));
    f.copy("a");
    QCOMPARE(f.previews(f.spice.items()), QStringList({"b", "a"}));
  }

  void entriesCompareAllTheirFields() {
    Wound a(Wound::Kind::Text, "caf\u00e9", QString("caf\u00e9"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    Wound b = a;
    b.preview = "cafe\u0301";
    b.text = "cafe\u0301";
    QVERIFY(a == b);
    b.pinned = true;
    QVERIFY(!(a == b));
    Wound c = a;
    c.source = "";
    QVERIFY(!(a == c));  // an empty name is not the same as none
    Wound d(Wound::Kind::Text, a.preview, a.text, a.woundAt);
    QVERIFY(!(a == d));  // another id
  }
};

QTEST_GUILESS_MAIN(TestBrumelSpice)
#include "tst_brumelspice.moc"
