// The floor Orvik is measured against (compare.sh): a Qt tray icon and
// nothing else. With --frames it sets a new icon twelve times a second, as a
// tray program that animates its icon the plain way does (steam.sh).
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

QIcon dot(int frame) {
  QPixmap pixmap(22, 22);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
  painter.setPen(Qt::NoPen);
  const int r = 6 + frame % 4;
  painter.drawEllipse(QPoint(11, 11), r, r);
  return QIcon(pixmap);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QSystemTrayIcon icon(dot(0));
  icon.show();
  QTimer frames;
  int frame = 0;
  if (QApplication::arguments().contains(QStringLiteral("--frames"))) {
    QObject::connect(&frames, &QTimer::timeout, &icon, [&] { icon.setIcon(dot(++frame)); });
    frames.start(1000 / 12);
  }
  return app.exec();
}
