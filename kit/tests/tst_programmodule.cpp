#include "kit/ProgramModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the program says of a module it cannot use is what a person needs to
// mend it: the file it looked for, and what was wrong with it.
class TestProgramModule : public QObject {
  Q_OBJECT
 private slots:
  void loadsAModuleAndResolvesItsEntry() {
    const auto module = ProgramModule::load(ANSWERING_MODULE, "orvik_test_answer");
    QVERIFY2(module.entry, qPrintable(module.error));
    QCOMPARE(reinterpret_cast<int (*)()>(module.entry)(), 42);
    QCOMPARE(module.error, QString());
  }

  void aModuleItCannotUseIsNamed_data() {
    QTest::addColumn<QString>("there");  // "", some text, or a module's path
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<QString>("saying");  // after the path
    QTest::newRow("missing") << "" << QByteArray("orvik_test_answer") << " is missing";
    QTest::newRow("not a module") << "just text" << QByteArray("orvik_test_answer") << "";
    QTest::newRow("without the entry") << ANSWERING_MODULE << QByteArray("orvik_no_such_entry")
                                       << " has no orvik_no_such_entry";
  }
  void aModuleItCannotUseIsNamed() {
    QFETCH(QString, there);
    QFETCH(QByteArray, symbol);
    QFETCH(QString, saying);
    QTemporaryDir dir;
    QString path = dir.filePath("orvik-part.so");
    if (there == ANSWERING_MODULE) {
      path = there;
    } else if (!there.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(there.toUtf8());
    }
    const auto module = ProgramModule::load(path, symbol.constData());
    QVERIFY(!module.entry);
    QVERIFY2(module.error.contains(path + saying), qPrintable(module.error));
    // Never a file it did not look for, such as the same name with "lib" before it.
    QVERIFY2(!module.error.contains("liborvik-part"), qPrintable(module.error));
  }
};

QTEST_GUILESS_MAIN(TestProgramModule)
#include "tst_programmodule.moc"
