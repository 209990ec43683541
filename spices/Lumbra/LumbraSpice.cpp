#include "spices/Lumbra/LumbraSpice.h"

#include "kit/Clock.h"
#include "kit/Observable.h"
#include "platform/Pasteboard.h"
#include "platform/PlatformWords.h"
#include "spices/Lumbra/FileDialogSavePanel.h"
#include "spices/Lumbra/ProcessCaptureTool.h"
#include "spices/Lumbra/TesseractRecogniser.h"

#include <QLocale>
#include <QSaveFile>

SpiceIdentity LumbraSpice::identity() {
  return {QStringLiteral("lumbra"),
          tr("Lumbra"),
          tr("Screenshot & OCR"),
          tr("Captures the screen, then lifts the text back out of it."),
          tr("A few threads of saffron colour a whole pot. So does one screenshot you can actually search."),
          Wave::Two,
          false};
}

LumbraParts LumbraSpice::completed(LumbraParts parts) {
  if (!parts.tool) parts.tool = std::make_unique<ProcessCaptureTool>();
  if (!parts.recogniser) parts.recogniser = std::make_unique<TesseractRecogniser>();
  if (!parts.savePanel) parts.savePanel = std::make_unique<FileDialogSavePanel>();
  return parts;
}

LumbraSpice::LumbraSpice(const Context& context, LumbraParts parts, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      pasteboard_(context.desktop.pasteboard),
      parts_(completed(std::move(parts))) {
  connect(parts_.tool.get(), &CaptureTool::captured, this, &LumbraSpice::add);
  connect(parts_.tool.get(), &CaptureTool::failedToStart, this, &LumbraSpice::failedToStart);
  connect(parts_.recogniser.get(), &Recogniser::recognised, this,
          [this](const QUuid& id, const QStringList& lines) { finish(id, Capture::joined(lines)); });
}

LumbraSpice::~LumbraSpice() = default;

QUrl LumbraSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Lumbra/LumbraPanel.qml")); }
QUrl LumbraSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Lumbra/LumbraMenuSection.qml"));
}

void LumbraSpice::steep() {
  // Once a process: the recogniser stays ready after a rest.
  if (std::exchange(hasWarmed_, true)) return;
  parts_.recogniser->warmUp();
}

void LumbraSpice::rest() {
  // Runs and readings under way go on: a run still adds its shot, and a
  // reading finds no shot to store its text in.
  captures_.clear();
  emit capturesChanged();
  if (assign(lastError_, std::nullopt)) emit lastErrorChanged();
}

void LumbraSpice::seedDemo(const DemoContent& demo) {
  if (!demo.image.isNull()) load(demo.image);
}

void LumbraSpice::captureRegion() { parts_.tool->capture(CaptureTool::Mode::Region); }
void LumbraSpice::captureWindow() { parts_.tool->capture(CaptureTool::Mode::Window); }
void LumbraSpice::captureScreen() { parts_.tool->capture(CaptureTool::Mode::Screen); }

void LumbraSpice::load(const QImage& image) { add(image); }

void LumbraSpice::add(const QImage& image) {
  Capture shot(image, clock_->wallNow());
  const QUuid id = shot.id;
  captures_.prepend(std::move(shot));
  if (captures_.size() > capacity) captures_.removeLast();
  emit capturesChanged();
  parts_.recogniser->recognise(id, image);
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
  if (assign(lastError_, PlatformWords::couldNotStart(tool) + reason)) emit lastErrorChanged();
}

void LumbraSpice::copyImage(const Capture& capture) {
  if (pasteboard_) pasteboard_->writeImage(capture.image);
}

void LumbraSpice::copyText(const Capture& capture) {
  if (capture.text && pasteboard_) pasteboard_->writeString(*capture.text);
}

void LumbraSpice::save(const Capture& capture) {
  // Taken now: the panel runs the event loop, in which the shot may leave the
  // list (and `capture` with it, when it is one of ours).
  const QImage image = capture.image;
  const auto path = parts_.savePanel->ask(suggestedName(capture.takenAt));
  if (!path) return;
  // Written beside the file and moved over it only once complete, so a failed
  // write leaves a file it would replace as it was.
  QSaveFile file(*path);
  QString failure;
  if (!file.open(QIODevice::WriteOnly)) {
    failure = file.errorString();
  } else {
    const bool encoded = image.save(&file, "PNG");
    // Neither the encoder nor commit() (Qt 6.4) notices a write that failed
    // in the device's buffer: its error is looked at after flushing.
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
  }
  if (!failure.isEmpty()) parts_.savePanel->tellFailure(tr("The shot could not be saved."), *path + u'\n' + failure);
}

void LumbraSpice::forget(const Capture& capture) {
  const QUuid id = capture.id;
  captures_.removeIf([&id](const Capture& c) { return c.id == id; });
  emit capturesChanged();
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
