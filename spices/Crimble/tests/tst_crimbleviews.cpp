// The quick test's application is a QGuiApplication: QTest's mouse helpers
// must not take it for a QApplication, as they do where widgets are linked.
#undef QT_WIDGETS_LIB

#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakeFiles.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/testing/FakePanelHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <QTest>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_CrimblePlugin)

// The views' test rig, handed to QML as `rig`: shelf spices on a fake panel
// host and file manager, real files in a folder of its own, and drags from
// another program as the window system hands them to the strip.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    context.desktop.files = &files_;
    expose("rig", this);
  }

  // A steeping spice as at a first launch, its panel shown.
  Q_INVOKABLE CrimbleSpice* makeSpice() {
    defaults.remove(QLatin1String(CrimbleSpice::showShelfKey));
    auto host = std::make_unique<FakePanelHost>();
    host_ = host.get();
    auto* spice = new CrimbleSpice(context, std::move(host), this);
    spice->setIsEnabled(true);
    spice->steep();
    spices_.append(spice);
    return spice;
  }
  Q_INVOKABLE bool panelShown() const { return host_ && host_->window() && host_->window()->shown; }
  Q_INVOKABLE int panelsMade() const { return host_ ? host_->made() : 0; }
  Q_INVOKABLE QVariant stored(const QString& key) const { return defaults.object(key); }
  Q_INVOKABLE QList<QUrl> revealed() const { return files_.revealed(); }

  // A file of `bytes` in the rig's folder; its URL.
  Q_INVOKABLE QUrl file(const QString& name, qint64 bytes = 0) {
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.resize(bytes);
    return QUrl::fromLocalFile(f.fileName());
  }
  // `count` files named <prefix>1 … on the shelf.
  Q_INVOKABLE void stageFiles(CrimbleSpice* spice, int count, const QString& prefix = QStringLiteral("file-"),
                              qint64 bytes = 0) {
    QList<QUrl> urls;
    for (int i = 1; i <= count; ++i) urls << file(prefix + QString::number(i) + QStringLiteral(".txt"), bytes);
    spice->stage(urls);
    settle();
  }
  // The sizes read off the main thread arrive.
  Q_INVOKABLE void settle() {
    const bool answered = QTest::qWaitFor([this] {
      return std::none_of(spices_.cbegin(), spices_.cend(), [](const auto& s) { return s && s->measuring(); });
    });
    if (!answered) qWarning("a shelf's sizes never came back");
  }

  // Two clicks in quick succession at `item`'s centre, timed as the window
  // system times a double click (Quick Test's own clicks are spaced apart).
  Q_INVOKABLE void doubleClick(QQuickItem* item) {
    QTest::mouseDClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre(item));
  }

  // Another program's drag over `item`'s centre, carrying `data` (MIME type
  // to text) with the actions its source allows. Returns whether the strip
  // would take it.
  Q_INVOKABLE bool dragEnter(QQuickItem* item, const QVariantMap& data, int allowed) {
    leave(item);
    drag_ = std::make_unique<QMimeData>();
    for (auto it = data.cbegin(); it != data.cend(); ++it) drag_->setData(it.key(), it.value().toString().toUtf8());
    allowed_ = Qt::DropActions(allowed);
    QDragEnterEvent enter(centre(item), allowed_, drag_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &enter);
    QDragMoveEvent move(centre(item), allowed_, drag_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &move);
    return move.isAccepted();
  }
  Q_INVOKABLE void leave(QQuickItem* item) {
    if (!drag_) return;
    QDragLeaveEvent gone;
    QCoreApplication::sendEvent(item->window(), &gone);
    drag_.reset();
  }
  // Drops the drag over `item`; the action the strip answers with (0: refused).
  Q_INVOKABLE int drop(QQuickItem* item) {
    QDropEvent dropped(centre(item), allowed_, drag_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &dropped);
    drag_.reset();
    settle();
    return dropped.isAccepted() ? int(dropped.dropAction()) : 0;
  }

 private:
  static QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }

  QTemporaryDir dir_;
  FakeFiles files_;
  FakePanelHost* host_ = nullptr;
  QList<QPointer<CrimbleSpice>> spices_;
  std::unique_ptr<QMimeData> drag_;
  Qt::DropActions allowed_;
};

QUICK_TEST_MAIN_WITH_SETUP(crimbleviews, Setup)
#include "tst_crimbleviews.moc"
