// Reads a picture of the words given through the recogniser's module at the
// path given, and prints the lines read: how the package check reads a shot
// through the module it installed.
//   read_shot <orvik-recogniser.so> <words>...
#include "spices/Lumbra/linux/TesseractRecogniser.h"
#include "spices/Lumbra/testing/TextPicture.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: read_shot <orvik-recogniser.so> <words>...\n");
    return 2;
  }
  TesseractRecogniser recogniser(args.first());
  QSignalSpy read(&recogniser, &Recogniser::recognised);
  QSignalSpy missing(&recogniser, &Recogniser::unavailable);
  recogniser.recognise(QUuid::createUuid(), textPicture(args.mid(1), {640, 40 + 30 * int(args.size())}, Qt::black, Qt::white));
  if (!read.wait(60000)) return 1;
  if (!missing.isEmpty()) {
    std::fprintf(stderr, "read_shot: %s\n", qPrintable(missing.first()[0].toString()));
    return 1;
  }
  for (const QString& line : read.first()[1].toStringList()) std::printf("%s\n", qPrintable(line));
  return 0;
}
