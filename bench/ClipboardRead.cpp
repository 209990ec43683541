// Waits for the next change of the X clipboard, reads its text through
// QtPasteboard and classifies it as the clipboard spice's poll does, then
// prints how long the copy took to be in hand, how long the poll that took
// it spent reading and classifying, and the longest turn of the event loop
// meanwhile.
#include "kit/TurnWatch.h"
#include "platform/linux/QtPasteboard.h"
#include "spices/Brumel/BrumelSpice.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QtPasteboard board;
  TurnWatch watch(50);
  const qint64 start = board.changeCount();
  QElapsedTimer since;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &app, [&] {
    if (board.changeCount() == start) return;
    QElapsedTimer timer;
    timer.start();
    const QMimeData* contents = board.contents();
    if (!contents) return;  // on its way: the next poll looks again
    poll.stop();
    const qint64 whileReading = watch.longestMs();
    const QString text = contents->text();
    const qint64 read = timer.elapsed();
    QMimeData data;
    data.setText(text);
    timer.restart();
    const auto wound = BrumelSpice::classify(data, QDateTime::currentDateTime());
    const qint64 classified = timer.elapsed();
    // The turn that follows closes this one.
    QTimer::singleShot(0, &app, [&, whileReading, read, classified, size = text.size(), kind = wound ? wound->kindName() : "nothing"] {
      std::printf("%lld characters: in hand %lld ms after the copy (read %lld ms in the poll), classified %lld ms (%s); "
                  "longest event-loop turn %lld ms while it came over, %lld ms in all\n",
                  static_cast<long long>(size), static_cast<long long>(since.elapsed()),
                  static_cast<long long>(read), static_cast<long long>(classified), qPrintable(kind),
                  static_cast<long long>(whileReading), static_cast<long long>(watch.longestMs()));
      app.quit();
    });
  });
  // The poll's interval is the clipboard spice's.
  poll.start(500);
  QTimer::singleShot(0, &app, [&] {
    std::puts("watching");
    std::fflush(stdout);
    since.start();
  });
  QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
  return app.exec();
}
