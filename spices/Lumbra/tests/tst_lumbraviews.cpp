#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakePasteboard.h"
#include "spices/Lumbra/LumbraSpice.h"
#include "spices/Lumbra/testing/FakeCaptureTool.h"
#include "spices/Lumbra/testing/FakeRecogniser.h"
#include "spices/Lumbra/testing/FakeSavePanel.h"
#include "spices/Lumbra/testing/TextPicture.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMetaEnum>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_LumbraPlugin)

// The views' test rig, handed to QML as `rig`: steeping screenshot spices on a
// fake screenshot tool, recogniser and save panel, a fake clipboard and the
// manual clock.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    context.desktop.pasteboard = &board_;
    expose("rig", this);
  }

  Q_INVOKABLE LumbraSpice* makeSpice() {
    Fakes fakes{new FakeCaptureTool, new FakeRecogniser, new FakeSavePanel};
    auto* spice = new LumbraSpice(context, std::unique_ptr<CaptureTool>(fakes.tool),
                                  std::unique_ptr<Recogniser>(fakes.recogniser),
                                  std::unique_ptr<SavePanel>(fakes.panel), this);
    fakes_.insert(spice, fakes);
    spice->setIsEnabled(true);
    spice->steep();
    return spice;
  }
  // A shot of dark text on a light page taken through the tool, being read; its id.
  Q_INVOKABLE QString take(LumbraSpice* spice, const QStringList& drawn = {}, int width = 640, int height = 400) {
    FakeCaptureTool* tool = fakes_.value(spice).tool;
    spice->captureScreen();
    tool->finish(int(tool->pending().size()) - 1,
                 textPicture(drawn, {width, height}, QColor(0x202020), QColor(0xF4F1EC), 18));
    clock.advanceMs(61000);
    return spice->captures().constFirst().idText();
  }
  // `count` whole screens of 1920 × 1080, each read at once and found empty.
  Q_INVOKABLE void takeScreens(LumbraSpice* spice, int count) {
    const Fakes fakes = fakes_.value(spice);
    for (int i = 0; i < count; ++i) {
      QImage screen(1920, 1080, QImage::Format_RGB32);
      screen.fill(QColor::fromHsv((i * 37) % 360, 120, 220));
      spice->captureScreen();
      fakes.tool->finish(int(fakes.tool->pending().size()) - 1, screen);
      fakes.recogniser->answer(spice->captures().constFirst().id, {});
    }
  }
  // Switches the spice off, as the stall does.
  Q_INVOKABLE void rest(LumbraSpice* spice) {
    spice->setIsEnabled(false);
    spice->rest();
  }
  // Whether what the process holds says what it uses: AddressSanitizer keeps
  // freed memory aside for a while.
  Q_INVOKABLE bool memoryTells() const {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
  }
  // What this process holds in memory, in MB.
  Q_INVOKABLE double residentMb() const {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
  }
  // The recogniser's answer for the shot: `text`'s lines, or none for null.
  Q_INVOKABLE void answer(LumbraSpice* spice, const QString& id, const QVariant& text) {
    const QStringList lines = text.isNull() ? QStringList() : text.toString().split(u'\n');
    fakes_.value(spice).recogniser->answer(QUuid(id), lines);
  }
  // The next run fails to start with these words.
  Q_INVOKABLE void failNextRun(LumbraSpice* spice, const QString& tool, const QString& reason) {
    fakes_.value(spice).tool->setLaunchFailure(std::pair{tool, reason});
    spice->captureRegion();
    fakes_.value(spice).tool->setLaunchFailure(std::nullopt);
  }
  // The modes of the runs under way, oldest first, by name.
  Q_INVOKABLE QStringList runs(LumbraSpice* spice) const {
    QStringList out;
    for (CaptureTool::Mode m : fakes_.value(spice).tool->pending()) {
      out << QString::fromLatin1(QMetaEnum::fromType<CaptureTool::Mode>().valueToKey(int(m)));
    }
    return out;
  }
  Q_INVOKABLE int saves(LumbraSpice* spice) const { return int(fakes_.value(spice).panel->asked.size()); }
  Q_INVOKABLE int changeCount() const { return int(board_.changeCount()); }
  Q_INVOKABLE QString clipboardText() const { return board_.contents()->text(); }

 private:
  struct Fakes {
    FakeCaptureTool* tool = nullptr;
    FakeRecogniser* recogniser = nullptr;
    FakeSavePanel* panel = nullptr;
  };
  QHash<LumbraSpice*, Fakes> fakes_;
  FakePasteboard board_;
};

QUICK_TEST_MAIN_WITH_SETUP(lumbraviews, Setup)
#include "tst_lumbraviews.moc"
