// Waits for the next change of the X clipboard and prints how long reading its
// text took through QtPasteboard (one synchronous transfer from the owner),
// then how long the clipboard spice's classification of it took.
#include "platform/linux/QtPasteboard.h"
#include "spices/Brumel/BrumelSpice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QtPasteboard board;
  const qint64 start = board.changeCount();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &app, [&] {
    if (board.changeCount() == start) return;
    poll.stop();
    QElapsedTimer timer;
    timer.start();
    const QString text = board.contents()->text();
    const qint64 read = timer.elapsed();
    QMimeData data;
    data.setText(text);
    timer.restart();
    const auto wound = BrumelSpice::classify(data, QDateTime::currentDateTime());
    std::printf("%lld characters: read %lld ms, classified %lld ms (%s)\n", static_cast<long long>(text.size()),
                static_cast<long long>(read), static_cast<long long>(timer.elapsed()),
                wound ? qPrintable(wound->kindName()) : "nothing");
    app.quit();
  });
  poll.start(50);
  QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
  return app.exec();
}
