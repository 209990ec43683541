// The storage scan on a generated home (drummet-scan.sh compares it with du and gdu):
//   bench_drummet_scan generate <home> [entries]   makes the tree
//   bench_drummet_scan scan <home> [workers]       scans it once, prints the count of findings
#include "spices/Drummet/Scanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

ScanPlaces placesOf(const QString& home) {
  ScanPlaces places;
  places.home = home;
  places.cache = home + "/.cache";
  for (const char* name : {"Downloads", "Desktop", "Documents", "Videos"})
    places.largeFileFolders.append({home + u'/' + QLatin1String(name), QLatin1String(name)});
  places.support = home + "/.var/app";
  places.applicationFolders = {home + "/no-flatpak/app"};
  return places;
}

// `items` entries beneath `root`: folders of a hundred files, a few of them
// large (sparse), every tenth file with a few kilobytes, the rest empty.
void tree(const QString& root, int items) {
  QDir().mkpath(root);
  for (int folder = 0; items > 0; ++folder) {
    const QByteArray dir = QFile::encodeName(root + QStringLiteral("/d%1").arg(folder));
    mkdir(dir.constData(), 0755);
    --items;
    for (int i = 0; i < 99 && items > 0; ++i, --items) {
      const int fd = open((dir + "/f" + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const qint64 size = i == 0 && folder % 50 == 0 ? Scanner::largeFileFloor + folder : i % 10 == 0 ? 4096 : 0;
      if (fd < 0 || ftruncate(fd, size) != 0) qFatal("cannot write in %s", dir.constData());
      close(fd);
    }
  }
}

int generate(const QString& home, int entries) {
  // Within every cap, so every tool walks the same entries: 72% in ten caches,
  // 16% in the four user folders, 12% in eight leftovers.
  const int cacheEach = entries * 72 / 1000, userEach = entries * 4 / 100, leftoverEach = entries * 15 / 1000;
  if (cacheEach > Scanner::measuringCap || userEach > Scanner::largeFileCap || leftoverEach > Scanner::measuringCap)
    qFatal("too many entries for the caps");
  for (int i = 0; i < 10; ++i) tree(home + QStringLiteral("/.cache/cache%1").arg(i), cacheEach);
  for (const char* name : {"Downloads", "Desktop", "Documents", "Videos"})
    tree(home + u'/' + QLatin1String(name), userEach);
  for (int i = 0; i < 8; ++i) {
    const QString leftover = home + QStringLiteral("/.var/app/org.example.Gone%1").arg(i);
    tree(leftover, leftoverEach);
    const timespec old[2] = {{0, UTIME_OMIT}, {1000000000, 0}};  // 2001
    utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), old, 0);
  }
  std::printf("%d\n", 10 * cacheEach + 4 * userEach + 8 * leftoverEach);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 3 && args[1] == "generate") return generate(args[2], args.value(3, "500000").toInt());
  if (args.size() >= 3 && args[1] == "scan") {
    const int workers = args.value(3, QString::number(Scanner::defaultWorkers)).toInt();
    std::printf(
        "%lld findings\n",
        static_cast<long long>(Scanner::run(placesOf(args[2]), QDateTime::currentDateTime(), {}, workers).size()));
    return 0;
  }
  std::fprintf(stderr, "usage: bench_drummet_scan generate <home> [entries] | scan <home> [workers]\n");
  return 2;
}
