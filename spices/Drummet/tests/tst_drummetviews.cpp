#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakeFiles.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/testing/FakeScanSource.h"

#include <QLocale>
#include <QMetaEnum>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_DrummetPlugin)

// The views' test rig, handed to QML as `rig`: clean-up spices on scans that
// finish when the test says and an in-memory Trash. A finding is given as
// { kind, path (under /home/tea), bytes, note, selected }.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    expose("rig", this);
  }

  // Each with a Trash of its own: an item is moved only once.
  Q_INVOKABLE DrummetSpice* makeSpice() {
    source_ = std::make_shared<FakeScanSource>();
    asked_ = 0;
    trashes_.push_back(std::make_unique<FakeFiles>());
    context.desktop.files = trashes_.back().get();
    auto* spice = new DrummetSpice(context, std::make_unique<SharedScanSource>(source_), this);
    connect(spice, &DrummetSpice::isScanningChanged, this, [this, spice] { asked_ += spice->isScanning(); });
    return spice;
  }
  // The spice switched off and on again, as the stall does it.
  // The spice's finding at `row` of its whole list, largest first.
  Q_INVOKABLE static Finding finding(DrummetSpice* spice, int row) { return spice->findings().at(row); }
  Q_INVOKABLE static void restAndSteep(DrummetSpice* spice) {
    spice->rest();
    spice->steep();
  }
  // What the next scan of the spice made last finds.
  Q_INVOKABLE void script(const QVariantList& findings) {
    QList<Finding> list;
    for (const QVariant& item : findings) {
      const QVariantMap m = item.toMap();
      Finding f(Finding::kindFromRawValue(m.value("kind").toString()).value_or(Finding::Kind::Cache),
                Files::Item{"/home/tea/" + m.value("path").toString().toUtf8(), "/home/tea"},
                m.value("bytes").toLongLong(),
                m.value("note", "In Downloads").toString());
      f.selected = m.value("selected", true).toBool();
      list << f;
    }
    source_->script(list);
  }
  // Lets its latest scan finish; the findings arrive through the event loop.
  Q_INVOKABLE void finishScan() { source_->finish(asked_ - 1); }
  Q_INVOKABLE int scansStarted() const { return asked_; }

  // The Trash refuses the item, for a reason named as Files::Trashed names it.
  Q_INVOKABLE void refuse(const QString& path, const QString& why = QStringLiteral("NoTrashThere")) {
    bool known = false;
    const int value = QMetaEnum::fromType<Files::Trashed>().keyToValue(why.toLatin1().constData(), &known);
    if (!known) qFatal("no such refusal: %s", qPrintable(why));
    files().refuse("/home/tea/" + path.toUtf8(), Files::Trashed(value));
  }
  // Lets the moves asked finish; their answers arrive through the event loop.
  Q_INVOKABLE void finishMoves() { files().finish(); }
  Q_INVOKABLE QStringList trashed() const { return paths(files().trashed()); }
  Q_INVOKABLE QStringList revealed() const { return paths(files().revealed()); }

 private:
  static QStringList paths(const QList<QByteArray>& items) {
    QStringList out;
    for (const QByteArray& path : items) out << QString::fromUtf8(path).mid(QStringLiteral("/home/tea/").size());
    return out;
  }
  static QStringList paths(const QList<QUrl>& urls) {
    QStringList out;
    for (const QUrl& url : urls) out << url.toLocalFile().mid(QStringLiteral("/home/tea/").size());
    return out;
  }

  FakeFiles& files() const { return *trashes_.back(); }

  // They go before the spices (the rig's children), whose moves they finish.
  std::vector<std::unique_ptr<FakeFiles>> trashes_;
  std::shared_ptr<FakeScanSource> source_;
  int asked_ = 0;
};

QUICK_TEST_MAIN_WITH_SETUP(drummetviews, Setup)
#include "tst_drummetviews.moc"
