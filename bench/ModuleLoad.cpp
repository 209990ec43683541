// How long loading one of the program's modules takes, in a fresh process
// that maps what the program maps before its icon docks: prints the
// microseconds of the one load. The modules named with --after are loaded
// first, untimed, as the program has them loaded by then (its shell, for a
// spice's module). Run by bench/start-libraries.sh.
//   bench_module_load [--after <module>]... <module> <entry point>
#include "kit/ProgramModule.h"

#include <QElapsedTimer>
#include <QLibrary>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int next = 1;
  for (; next + 1 < argc && std::strcmp(argv[next], "--after") == 0; next += 2) {
    QLibrary before(QString::fromLocal8Bit(argv[next + 1]));  // stays loaded
    if (!before.load()) {
      std::fprintf(stderr, "%s\n", qPrintable(before.errorString()));
      return 1;
    }
  }
  if (argc - next != 2) {
    std::fprintf(stderr, "usage: bench_module_load [--after <module>]... <module> <entry point>\n");
    return 2;
  }
  QElapsedTimer timer;
  timer.start();
  const ProgramModule::Loaded loaded = ProgramModule::load(QString::fromLocal8Bit(argv[next]), argv[next + 1]);
  const qint64 ns = timer.nsecsElapsed();
  if (!loaded.entry) {
    std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
    return 1;
  }
  std::printf("%lld\n", ns / 1000);
  return 0;
}
