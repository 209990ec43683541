// Draws the program's icon from its SVG at every size launchers ask for:
//   orvik_render_icon <icon.svg> <folder> <size>...
// writes <folder>/<size>x<size>/apps/<name of the svg>.png for each size;
//   orvik_render_icon --check <hicolor folder> <id> <size>...
// loads an installed set back: the SVG and each PNG at its size, not blank.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int check(const QStringList& args) {
  const QDir hicolor(args[2]);
  const QString id = args[3];
  int faults = 0;
  auto fault = [&faults](const QString& what) {
    std::fprintf(stderr, "orvik_render_icon: %s\n", qPrintable(what));
    ++faults;
  };
  if (!QSvgRenderer(hicolor.filePath(QStringLiteral("scalable/apps/%1.svg").arg(id))).isValid())
    fault(QStringLiteral("the scalable icon does not load"));
  for (const QString& given : args.mid(4)) {
    const int side = given.toInt();
    const QString file = hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(id));
    const QImage image(file);
    if (image.size() != QSize(side, side)) {
      fault(file + QStringLiteral(" does not load at its size"));
    } else if (image.pixelColor(side / 2, side / 2).alpha() == 0) {
      fault(file + QStringLiteral(" is blank"));
    }
  }
  return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.value(1) == QLatin1String("--check") && args.size() >= 5) return check(args);
  if (args.size() < 4) {
    std::fputs("usage: orvik_render_icon <icon.svg> <folder> <size>...\n", stderr);
    return 2;
  }
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    std::fprintf(stderr, "orvik_render_icon: %s is not an SVG picture\n", qPrintable(args[1]));
    return 1;
  }
  const QString name = QFileInfo(args[1]).completeBaseName() + QStringLiteral(".png");
  for (const QString& given : args.mid(3)) {
    const int side = given.toInt();
    if (side <= 0) return 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QDir folder(QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(side));
    if (!folder.mkpath(QStringLiteral(".")) || !image.save(folder.filePath(name))) {
      std::fprintf(stderr, "orvik_render_icon: cannot write %s\n", qPrintable(folder.filePath(name)));
      return 1;
    }
  }
  return 0;
}
