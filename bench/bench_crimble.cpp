#include "kit/QmlSetup.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/ShelfDrop.h"
#include "spices/Crimble/ShelfSizes.h"
#include "spices/Crimble/linux/QuickPanelHost.h"
#include "spices/Crimble/testing/FakePanelHost.h"

#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Resident memory of this process, in kB.
qint64 residentKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}

}  // namespace

// What the file shelf costs: parking a full shelf (names, icons by name), a
// drop of thousands of files, reading its twelve sizes (off the main thread in the spice), and showing
// the floating panel, its own QML engine and window included, with what it
// holds in memory while it shows. The last needs a display:
//   bench_crimble [-iterations N] (on the headless desktop: scripts/desktop start)
class BenchCrimble : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    for (int i = 0; i < CrimbleSpice::capacity; ++i) {
      QFile f(dir_.filePath(QStringLiteral("file %1.pdf").arg(i)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(1000 * (i + 1)));
      files_ << QUrl::fromLocalFile(f.fileName());
    }
  }

  void stageAFullShelf() {
    CrimbleSpice spice(context(), std::make_unique<FakePanelHost>());
    QBENCHMARK {
      spice.stage(files_);
      spice.clear();
    }
  }

  // A drop of many files, as the strip takes it: the URI list read, then parked.
  void dropMany_data() {
    QTest::addColumn<int>("files");
    for (int n : {1000, 3000, 10000}) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void dropMany() {
    QFETCH(int, files);
    QByteArray list;
    for (int i = 0; i < files; ++i) {
      list += "file:///home/me/Pictures/holiday/IMG_" + QByteArray::number(i) + ".jpg\r\n";
    }
    QMimeData drag;
    drag.setData(QLatin1String(ShelfDrop::uriList), list);
    CrimbleSpice spice(context(), std::make_unique<FakePanelHost>());
    QBENCHMARK {
      spice.stage(ShelfDrop::localFiles(drag));
      spice.clear();
    }
  }

  void readTwelveSizes() {
    ShelfSizes::Sizes sizes;
    QBENCHMARK { sizes = ShelfSizes::measure(files_); }
    QCOMPARE(sizes.total, qint64(78000));
  }

  // Once, before any panel was made: the first also loads the QML types.
  void memoryWhileThePanelShows() {
    CrimbleSpice spice(context(), std::make_unique<QuickPanelHost>(context()));
    spice.setIsEnabled(true);
    spice.stage(files_);
    const qint64 before = residentKb();
    spice.steep();
    QQuickWindow* shown = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) shown = qobject_cast<QQuickWindow*>(w);
    QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
    QTest::qWait(200);
    const qint64 showing = residentKb();
    spice.rest();
    QTest::qWait(200);
    qInfo("resident: %lld kB before, %lld kB with the panel shown, %lld kB after it went", before, showing,
          residentKb());
  }

  void showAndDropThePanel() {
    CrimbleSpice spice(context(), std::make_unique<QuickPanelHost>(context()));
    spice.setIsEnabled(true);
    spice.stage(files_);
    QBENCHMARK {
      spice.steep();
      spice.rest();
    }
  }

 private:
  Context context() { return Context{&clock_, &defaults_, nullptr, {}}; }

  ManualClock clock_;
  MemoryDefaults defaults_;
  QTemporaryDir dir_;
  QList<QUrl> files_;
};

// The program's own renderer choice is made before the application object.
int main(int argc, char** argv) {
  prepareQml();
  QGuiApplication app(argc, argv);
  BenchCrimble bench;
  return QTest::qExec(&bench, argc, argv);
}
#include "bench_crimble.moc"
