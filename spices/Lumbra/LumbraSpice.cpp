#include "spices/Lumbra/LumbraSpice.h"

#include "kit/Clock.h"
#include "kit/Observable.h"
#include "platform/Pasteboard.h"
#include "platform/PlatformWords.h"

#include <QLocale>
#include <QSaveFile>

#include <malloc.h>

SpiceIdentity LumbraSpice::identity() {
  return {QStringLiteral("lumbra"),
          tr("Lumbra"),
          tr("Screenshot & OCR"),
          tr("Captures the screen, then lifts the text back out of it."),
          tr("A few threads of saffron colour a whole pot. So does one screenshot you can actually search."),
          Wave::Two,
          false};
}

LumbraSpice::LumbraSpice(const Context& context, std::unique_ptr<CaptureTool> tool,
                         std::unique_ptr<Recogniser> recogniser, std::unique_ptr<SavePanel> savePanel, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      pasteboard_(context.desktop.pasteboard),
      tool_(std::move(tool)),
      recogniser_(std::move(recogniser)),
      savePanel_(std::move(savePanel)) {
  Q_ASSERT(tool_ && recogniser_ && savePanel_);
  connect(tool_.get(), &CaptureTool::captured, this, &LumbraSpice::add);
  connect(tool_.get(), &CaptureTool::failedToStart, this, &LumbraSpice::failedToStart);
  connect(tool_.get(), &CaptureTool::failedToRead, this, &LumbraSpice::failedToRead);
  connect(recogniser_.get(), &Recogniser::recognised, this,
          [this](const QUuid& id, const QStringList& lines) { finish(id, Capture::joined(lines)); });
  connect(recogniser_.get(), &Recogniser::unavailable, this, [this](const QString& reason) {
    noRecogniser_ = tr("Text cannot be read: the text recogniser could not be loaded (%1). Shots are kept without "
                       "their text.")
                        .arg(reason);
    setLastError(*noRecogniser_);
  });
}

LumbraSpice::~LumbraSpice() { back_->close(); }

QUrl LumbraSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Lumbra/LumbraPanel.qml")); }
QUrl LumbraSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Lumbra/LumbraMenuSection.qml"));
}

void LumbraSpice::steep() {
  // Once a process: the recogniser stays ready after a rest, and one that
  // could not be loaded stays missing. Its module loads a moment after the
  // first steep: loading holds the dynamic linker, and a thread the program
  // starts meanwhile (its start makes several) waits for it, in its turn. A
  // shot taken before then loads it itself.
  if (!hasWarmed_) {
    if (!warming_) warming_ = clock_->after(seconds(warmUpDelay), [this] {
      warming_.reset();
      hasWarmed_ = true;
      recogniser_->warmUp();
    });
  } else if (noRecogniser_) {
    setLastError(*noRecogniser_);
  }
}

void LumbraSpice::rest() {
  warming_.reset();
  // Runs and readings under way go on: a run still adds its shot, and a
  // reading finds no shot to store its text in.
  letGo(std::exchange(captures_, {}));
  // Once glibc has served a picture from its heap it keeps what is freed
  // there for the next one: the spice is off, so the system gets it back.
  malloc_trim(0);
  if (assign(lastError_, std::nullopt)) emit lastErrorChanged();
}

void LumbraSpice::seedDemo(const DemoContent& demo) {
  if (!demo.image.isNull()) load(demo.image);
}

void LumbraSpice::captureRegion() { capture(CaptureTool::Mode::Region); }
void LumbraSpice::captureWindow() { capture(CaptureTool::Mode::Window); }
void LumbraSpice::captureScreen() { capture(CaptureTool::Mode::Screen); }

void LumbraSpice::capture(CaptureTool::Mode mode) {
  // The popover the button may sit in is gone before the program looks.
  emit screenCaptureStarting();
  tool_->capture(mode);
}

void LumbraSpice::load(const QImage& image) { add(image); }

void LumbraSpice::add(const QImage& image) {
  Capture shot(image, clock_->wallNow());
  const QUuid id = shot.id;
  captures_.prepend(std::move(shot));
  QList<Capture> gone;
  if (captures_.size() > capacity) gone << captures_.takeLast();
  letGo(gone);
  recogniser_->recognise(id, image);
}

void LumbraSpice::letGo(const QList<Capture>& gone) {
  emit capturesChanged();
  // Once the views have let go of their rows.
  for (const Capture& shot : gone) shot.release();
}

void LumbraSpice::finish(const QUuid& id, const std::optional<QString>& text) {
  const auto shot = std::find_if(captures_.begin(), captures_.end(), [&id](const Capture& c) { return c.id == id; });
  if (shot == captures_.end()) return;  // removed, pushed out or rested away meanwhile
  shot->text = text;
  emit capturesChanged();
  shot->isReading = false;
  emit capturesChanged();
}

void LumbraSpice::failedToStart(const QString& tool, const QString& reason) {
  setLastError(PlatformWords::couldNotStart(tool) + reason);
}

void LumbraSpice::failedToRead(const QString& reason) { setLastError(tr("The shot could not be read: %1").arg(reason)); }

void LumbraSpice::setLastError(const QString& message) {
  if (assign(lastError_, message)) emit lastErrorChanged();
}

void LumbraSpice::copyImage(const Capture& capture) {
  const QImage image = capture.image();
  if (pasteboard_ && !image.isNull()) pasteboard_->writeImage(image);
}

void LumbraSpice::copyText(const Capture& capture) {
  if (capture.text && pasteboard_) pasteboard_->writeString(*capture.text);
}

void LumbraSpice::save(const Capture& capture) {
  // Taken now: the panel runs the event loop, in which the shot may leave the
  // list (and `capture` with it, when it is one of ours).
  const QImage image = capture.image();
  const auto path = savePanel_->ask(suggestedName(capture.takenAt));
  if (!path) return;
  saving_.run([image, path = *path, back = back_, this](std::stop_token) {
    const QString failure = writePng(image, path);
    if (failure.isEmpty()) return;
    back->post([this, path, failure] { savePanel_->tellFailure(tr("The shot could not be saved."), path + u'\n' + failure); });
  });
}

QString LumbraSpice::writePng(const QImage& image, const QString& path) {
  // Written beside the file and moved over it only once complete, so a failed
  // write leaves a file it would replace as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const bool encoded = image.save(&file, "PNG");
  // Neither the encoder nor commit() (Qt 6.4) notices a write that failed
  // in the device's buffer: its error is looked at after flushing.
  QString failure;
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    failure = file.errorString();
  } else if (!encoded) {
    failure = tr("The picture could not be written as PNG.");
  }
  if (!failure.isEmpty()) {
    file.cancelWriting();
  } else if (!file.commit()) {
    failure = file.errorString();
  }
  return failure;
}

void LumbraSpice::forget(const Capture& capture) {
  const QUuid id = capture.id;
  QList<Capture> gone;
  for (qsizetype i = captures_.size() - 1; i >= 0; --i) {
    if (captures_[i].id == id) gone << captures_.takeAt(i);
  }
  letGo(gone);
}

QString LumbraSpice::timeText(const QDateTime& moment) {
  const QLocale locale;
  // The long format with its zone left out: hours, minutes and seconds.
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u't') kept += c;
  }
  return locale.toString(moment.toLocalTime().time(), kept.trimmed());
}

QString LumbraSpice::suggestedName(const QDateTime& takenAt) {
  const QLocale locale;
  QString when = locale.toString(takenAt.toLocalTime().date(), QLocale::ShortFormat) + u' ' + timeText(takenAt);
  for (QChar& c : when) {
    if (c == u'/' || c.category() == QChar::Other_Control) c = u'-';
  }
  return QStringLiteral("Lumbra ") + when + QStringLiteral(".png");
}
