// Another program for the shelf's desktop test, on the real X server.
//   drag_partner source <copy|move|move-only> <file>...
//     (an argument @<list> stands for the paths in that file, one a line)
//     A window that drags the files out as a URI list when pressed and
//     moved, as a file manager does: `move` allows copy and move and
//     proposes the move, `move-only` allows the move alone, `copy` copies.
//     After a move it deletes the originals, as a file manager would.
//     Prints "dragged <action>" when the drag ends.
//   drag_partner target
//     A window that takes any drop of a URI list with the proposed action
//     and prints "dropped <action> <the list's lines, space-separated>" and
//     "text <the text>" when it has one.
//   Both print "ready <window id>" once mapped, then run until killed.
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QRasterWindow>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

void say(const QString& line) {
  std::fputs(qPrintable(line + u'\n'), stdout);
  std::fflush(stdout);
}

QString actionName(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction: return QStringLiteral("copy");
    case Qt::MoveAction: return QStringLiteral("move");
    case Qt::LinkAction: return QStringLiteral("link");
    default: return QStringLiteral("ignore");
  }
}

class Partner : public QRasterWindow {
 public:
  Partner(QString mode, QStringList files) : mode_(std::move(mode)), files_(std::move(files)) {
    resize(220, 160);
    setPosition(60, 300);
    setTitle(QStringLiteral("Drag partner"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {}
  void exposeEvent(QExposeEvent* e) override {
    QRasterWindow::exposeEvent(e);
    if (isExposed() && !announced_) {
      announced_ = true;
      say(QStringLiteral("ready %1").arg(winId()));
    }
  }
  void mousePressEvent(QMouseEvent* e) override { pressedAt_ = e->position(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (mode_ == u"target" || dragging_ || !(e->buttons() & Qt::LeftButton)) return;
    if ((e->position() - pressedAt_).manhattanLength() < 8) return;
    dragging_ = true;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& f : files_) urls << QUrl::fromLocalFile(f);
    data->setUrls(urls);
    drag->setMimeData(data);
    Qt::DropAction done = Qt::IgnoreAction;
    if (mode_ == u"move") {
      done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    } else if (mode_ == u"move-only") {
      done = drag->exec(Qt::MoveAction, Qt::MoveAction);
    } else {
      done = drag->exec(Qt::CopyAction, Qt::CopyAction);
    }
    if (done == Qt::MoveAction) {
      for (const QString& f : files_) QFile::remove(f);
    }
    say(QStringLiteral("dragged ") + actionName(done));
  }
  bool event(QEvent* e) override {
    if (mode_ == u"target") {
      if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->mimeData()->hasUrls()) d->acceptProposedAction();
        return true;
      }
      if (e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        d->acceptProposedAction();
        const QString list = QString::fromUtf8(d->mimeData()->data(QStringLiteral("text/uri-list")));
        say(QStringLiteral("dropped ") + actionName(d->dropAction()) + u' ' +
            list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(u' '));
        if (d->mimeData()->hasText()) say(QStringLiteral("text ") + d->mimeData()->text());
        return true;
      }
    }
    return QRasterWindow::event(e);
  }

 private:
  QString mode_;
  QStringList files_;
  QPointF pressedAt_;
  bool dragging_ = false;
  bool announced_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return 2;
  QString mode = args.takeFirst();
  if (mode == u"source") {
    if (args.isEmpty()) return 2;
    mode = args.takeFirst();
  }
  QStringList files;
  for (const QString& a : args) {
    if (!a.startsWith(u'@')) {
      files << a;
      continue;
    }
    QFile list(a.mid(1));
    if (!list.open(QIODevice::ReadOnly)) return 2;
    files << QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  Partner partner(mode, files);
  partner.show();
  partner.requestActivate();
  return app.exec();
}
