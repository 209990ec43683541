// How long loading one of the program's modules takes, in a fresh process
// that maps what the program maps at start (the kit's Qt): prints the
// microseconds of the one load. Run by bench/start-libraries.sh.
//   bench_module_load <module> <entry point>
#include "kit/ProgramModule.h"

#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_module_load <module> <entry point>\n");
    return 2;
  }
  QElapsedTimer timer;
  timer.start();
  const ProgramModule::Loaded loaded = ProgramModule::load(QString::fromLocal8Bit(argv[1]), argv[2]);
  const qint64 ns = timer.nsecsElapsed();
  if (!loaded.entry) {
    std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
    return 1;
  }
  std::printf("%lld\n", ns / 1000);
  return 0;
}
