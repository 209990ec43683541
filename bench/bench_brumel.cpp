#include "spices/Brumel/WoundList.h"
#include "spices/Brumel/tests/BrumelFixture.h"

#include <QTest>

// The clipboard history's costs: what every half second costs while nothing
// is copied, what a keystroke in the search costs with a full history, and
// what recording a very large copy costs.
class BenchBrumel : public QObject {
  Q_OBJECT

  static void fill(BrumelFixture& f) {
    const QStringList words{"green", "tea", "Café", "kettle", "import os", "https://example.org/", "#1e90ff", "notes"};
    for (int i = 0; i < 500; ++i) {
      f.copy(QStringLiteral("%1 %2 %3 — line %4 of the day's copies, with some ordinary words after it")
                 .arg(words[i % words.size()], words[(i * 7) % words.size()])
                 .arg(i)
                 .arg(i * 3));
    }
  }

 private slots:
  void idlePollTick() {
    BrumelFixture f;
    fill(f);
    QBENCHMARK { f.tick(); }
    QCOMPARE(f.spice.items().size(), 500);
  }

  void searchOver500() {
    BrumelFixture f;
    fill(f);
    f.spice.setSearch("KETTLE 4");
    qsizetype found = 0;
    QBENCHMARK { found = f.spice.visible().size(); }
    QVERIFY(found > 0);
  }

  // A keystroke as the panel sees it: the search changes and its list model follows.
  void searchKeystrokeWithTheList() {
    BrumelFixture f;
    fill(f);
    WoundList list;
    list.setSpice(&f.spice);
    bool narrow = false;
    QBENCHMARK {
      narrow = !narrow;
      f.spice.setSearch(narrow ? "kettle" : "kettl");
    }
    QVERIFY(list.count() > 0);
  }

  void detectKindHuge() {
    const QString text = QString("tea leaves ").repeated(3'000'000);
    Wound::Kind kind{};
    QBENCHMARK { kind = BrumelSpice::detectKind(text); }
    QCOMPARE(kind, Wound::Kind::Text);
  }

  // Lines of one letter each: every "c", "d", "f", "i" and "r" could start a marker.
  void detectKindHugeLetters() {
    QString text(32 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) text[i] = i % 80 == 79 ? u'\n' : QChar(char16_t(u'a' + (i / 80) % 26));
    Wound::Kind kind{};
    QBENCHMARK { kind = BrumelSpice::detectKind(text); }
    QCOMPARE(kind, Wound::Kind::Text);
  }

  void classifyHugeCopy() {
    const QString text = QString("tea leaves ").repeated(3'000'000);  // 33 million characters
    QMimeData data;
    data.setText(text);
    const QDateTime now = QDateTime::currentDateTime();
    std::optional<Wound> made;
    QBENCHMARK { made = BrumelSpice::classify(data, now); }
    QCOMPARE(made->preview.size(), 400);
  }
};

QTEST_GUILESS_MAIN(BenchBrumel)
#include "bench_brumel.moc"
