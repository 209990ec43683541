#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/fake/FakeFiles.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/testing/FakePanelHost.h"

#include <QTest>

// A shelf spice on a fake panel host (the test desktop's screen by default),
// a fake file manager, settings in memory and the manual clock. The settings
// may be seeded before the spice is made.
struct CrimbleFixture {
  ManualClock clock;
  MemoryDefaults defaults;
  FakeFiles files;
  FakePanelHost* host = nullptr;
  std::unique_ptr<CrimbleSpice> spice;

  CrimbleFixture() = default;
  explicit CrimbleFixture(bool make) {
    if (make) this->make();
  }

  CrimbleSpice& make() {
    Context context{&clock, &defaults, nullptr, {}};
    context.desktop.files = &files;
    auto fake = std::make_unique<FakePanelHost>();
    host = fake.get();
    spice = std::make_unique<CrimbleSpice>(context, std::move(fake));
    return *spice;
  }
  // As the Stall switches it.
  void steep() {
    spice->setIsEnabled(true);
    spice->steep();
  }
  void rest() {
    spice->setIsEnabled(false);
    spice->rest();
  }
  // Lets the sizes read off the main thread arrive.
  void settle() { QVERIFY(QTest::qWaitFor([this] { return !spice->measuring(); })); }

  static QList<QUrl> urls(const QStringList& paths) {
    QList<QUrl> out;
    for (const QString& p : paths) out << QUrl::fromLocalFile(p);
    return out;
  }
  // /f/1 … /f/n, or from `first`.
  static QList<QUrl> numbered(int n, int first = 1) {
    QStringList paths;
    for (int i = first; i < first + n; ++i) paths << QStringLiteral("/f/%1").arg(i);
    return urls(paths);
  }
  QList<QUrl> stagedUrls() const {
    QList<QUrl> out;
    for (const Staged& s : spice->staged()) out << s.url;
    return out;
  }
};
