#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Brumel/BrumelSpice.h"

#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_BrumelPlugin)

// The views' test rig, handed to QML as `rig`: a steeping spice on a fake
// clipboard and workspace and the manual clock, and the other programs' copies.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    context.desktop.pasteboard = &board_;
    context.desktop.workspace = &workspace_;
    expose("rig", this);
  }

  Q_INVOKABLE BrumelSpice* makeSpice() {
    auto* spice = new BrumelSpice(context, this);
    spice->steep();
    return spice;
  }
  // Another program copies; one poll later the spice has seen it.
  Q_INVOKABLE void copy(const QString& text) {
    board_.copyText(text);
    advanceMs(500);
  }
  Q_INVOKABLE void copyImage() {
    board_.copyData({{"image/png", "png"}});
    advanceMs(500);
  }
  Q_INVOKABLE void copyFile(const QString& path) {
    board_.copyUrls({QUrl::fromLocalFile(path)});
    advanceMs(500);
  }
  Q_INVOKABLE void copyAddress(const QString& address) {
    board_.copyUrls({QUrl(address)});
    advanceMs(500);
  }
  Q_INVOKABLE void setSource(const QString& name) {
    workspace_.setFrontmost(name.isEmpty() ? std::nullopt : std::optional(RunningApp{name, name}));
  }
  Q_INVOKABLE void pin(BrumelSpice* spice, const QString& preview) {
    for (const Wound& w : spice->items()) {
      if (w.preview == preview) spice->togglePin(w);
    }
  }
  Q_INVOKABLE QString clipboardText() const { return board_.contents()->text(); }
  Q_INVOKABLE int changeCount() const { return int(board_.changeCount()); }
  Q_INVOKABLE void advanceMs(double ms) { clock.advanceMs(ms); }

 private:
  FakePasteboard board_;
  FakeWorkspace workspace_;
};

QUICK_TEST_MAIN_WITH_SETUP(brumelviews, Setup)
#include "tst_brumelviews.moc"
