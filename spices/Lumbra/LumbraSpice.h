#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "kit/Workers.h"
#include "spices/Lumbra/Capture.h"
#include "spices/Lumbra/CaptureTool.h"
#include "spices/Lumbra/Recogniser.h"
#include "spices/Lumbra/SavePanel.h"

#include <QList>

#include <memory>
#include <optional>

class Clock;
class Pasteboard;

// The screenshot tool: runs the desktop's screenshot program for a region, a
// window or the whole screen, keeps the newest `capacity` shots in memory,
// reads the text of each new one in the background and copies or saves them.
// It stores nothing; a shot reaches the disk only when the user saves it.
class LumbraSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  // How many shots are kept; views list them through CaptureList.
  Q_PROPERTY(int captureCount READ captureCount NOTIFY capturesChanged)
  // The last failed launch of the screenshot program, the last shot it left
  // that could not be read, or a recogniser that could not be loaded; empty
  // when there is none.
  Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)

 public:
  static constexpr int capacity = 20;
  // How long after the first steep the recogniser is made ready.
  static constexpr double warmUpDelay = 2.0;

  // Works through the screenshot tool, the recogniser and the save panel it
  // is handed, none of them null.
  LumbraSpice(const Context& context, std::unique_ptr<CaptureTool> tool, std::unique_ptr<Recogniser> recogniser,
              std::unique_ptr<SavePanel> savePanel, QObject* parent = nullptr);
  ~LumbraSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;
  void seedDemo(const DemoContent& demo) override;

  // Newest first. capturesChanged() follows every change, also a change of
  // one shot and a removal that removes nothing.
  const QList<Capture>& captures() const { return captures_; }
  int captureCount() const { return static_cast<int>(captures_.size()); }
  const std::optional<QString>& lastError() const { return lastError_; }
  QString lastErrorText() const { return lastError_.value_or(QString()); }

  // Each starts a run of the screenshot program and returns at once.
  Q_INVOKABLE void captureRegion();
  Q_INVOKABLE void captureWindow();
  Q_INVOKABLE void captureScreen();
  // Adds a picture from elsewhere as a new shot, as if it had been taken.
  void load(const QImage& image);

  // Put the shot's picture, or its text (nothing for a shot without text),
  // on the clipboard.
  Q_INVOKABLE void copyImage(const Capture& capture);
  Q_INVOKABLE void copyText(const Capture& capture);
  // Asks where, then writes the shot there as PNG on a thread of the spice's
  // own (a whole screen takes longer to encode than a turn may); a failed
  // write is shown.
  Q_INVOKABLE void save(const Capture& capture);
  Q_INVOKABLE void forget(const Capture& capture);

  // A shot's time as the views and the saved file's name write it: the
  // locale's time with seconds, without its zone.
  Q_INVOKABLE static QString timeText(const QDateTime& moment);
  // What the save panel proposes: "Lumbra ", the date and time, ".png", with
  // nothing in it that a file name cannot hold (a date's slashes would make folders).
  static QString suggestedName(const QDateTime& takenAt);

 signals:
  void capturesChanged();
  void lastErrorChanged();

 private:
  static SpiceIdentity identity();
  void capture(CaptureTool::Mode mode);
  void add(const QImage& image);
  // Announces a change of the list, then lets go of the pictures of the shots that left it.
  void letGo(const QList<Capture>& gone);
  void finish(const QUuid& id, const std::optional<QString>& text);
  void failedToStart(const QString& tool, const QString& reason);
  void failedToRead(const QString& reason);
  void setLastError(const QString& message);
  // Why the write failed; empty when the file is in place. Any thread.
  static QString writePng(const QImage& image, const QString& path);

  Clock* clock_;
  Pasteboard* pasteboard_;
  std::unique_ptr<CaptureTool> tool_;
  std::unique_ptr<Recogniser> recogniser_;
  std::unique_ptr<SavePanel> savePanel_;
  QList<Capture> captures_;
  std::optional<QString> lastError_;
  // What the pane says while the recogniser cannot be loaded.
  std::optional<QString> noRecogniser_;
  bool hasWarmed_ = false;
  Timer warming_;
  std::shared_ptr<Handback> back_ = Handback::to(this);
  // Last: it goes first, waiting for a write under way.
  Workers saving_{1};
};
