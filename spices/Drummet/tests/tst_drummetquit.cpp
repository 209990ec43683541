#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A cache folder that takes seconds to walk however fast the disk: a chain
// of 1500 folders with 20000 files at its foot, each reached by a path of
// 1500 parts that the walk resolves afresh for every one, as a slow disk
// would make it wait. The quit comes while the walk is among those files,
// all in one folder. Made and removed through folder handles, which do not
// pay for the depth.
constexpr int depth = 1500;
constexpr int files = 20000;

bool makeDeepTree(const QString& root) {
  if (!QDir().mkpath(root)) return false;
  int fd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int i = 0; fd >= 0 && i < depth; ++i) {
    mkdirat(fd, "d", 0755);
    const int next = openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
  }
  if (fd < 0) return false;
  bool made = true;
  for (int i = 0; made && i < files; ++i) {
    const int file = openat(fd, QByteArray::number(i).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    made = file >= 0;
    if (made) close(file);
  }
  close(fd);
  return made;
}

// Empties `root` holding one folder open at a time (a deep tree would run
// out of handles if each level kept its own).
void removeBeneath(const QString& root) {
  int fd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  QByteArrayList down;  // the names from the root to the open folder
  while (fd >= 0) {
    QByteArray sub;
    if (DIR* dir = fdopendir(dup(fd))) {
      while (const dirent* d = readdir(dir)) {
        if (qstrcmp(d->d_name, ".") == 0 || qstrcmp(d->d_name, "..") == 0) continue;
        if (d->d_type == DT_DIR) {
          sub = d->d_name;
          break;
        }
        unlinkat(fd, d->d_name, 0);
      }
      closedir(dir);
    }
    const int next = !sub.isEmpty() ? openat(fd, sub.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                     : down.isEmpty() ? -1
                                      : openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    if (!sub.isEmpty()) {
      down << sub;
    } else if (fd >= 0 && unlinkat(fd, down.takeLast().constData(), AT_REMOVEDIR) != 0) {
      close(fd);  // something there will not go: leave the rest
      return;
    }
  }
}

}  // namespace

class TestDrummetQuit : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    if (home_.isValid()) removeBeneath(home_.path());
  }

  // Qt waits for background jobs before a program ends: quitting must stop
  // the scan at once, not wait for it to finish.
  void quittingMidScanExitsAtOnce() {
    QVERIFY(home_.isValid());
    const QString home = home_.path();
    QVERIFY(makeDeepTree(home + "/.cache/deep"));

    QProcess quitter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    quitter.setProcessEnvironment(env);
    quitter.start(DRUMMET_QUITTER, {"1000"});
    QVERIFY(quitter.waitForStarted());
    QVERIFY(quitter.waitForReadyRead(10000));
    QElapsedTimer quitting;
    quitting.start();
    const QByteArray said = quitter.readLine();
    QVERIFY2(said == "quitting\n", "the scan ended before the quit: the tree is not slow enough");
    QVERIFY(quitter.waitForFinished(10000));
    QCOMPARE(quitter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quitter.exitCode(), 0);
    // Seconds of walking were left; a stopped scan ends within one item, not
    // at the end of the folder it is in.
    QCOMPARE_LT(quitting.elapsed(), 1500);
    QCOMPARE(quitter.readAll(), QByteArray());
  }

 private:
  QTemporaryDir home_;
};

QTEST_GUILESS_MAIN(TestDrummetQuit)
#include "tst_drummetquit.moc"
