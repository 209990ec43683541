#include "app/Demo.h"

#include "kit/Environment.h"
#include "kit/Stall.h"

#include <QDir>
#include <QImage>
#include <QMetaObject>

namespace {

// The spice under `id` when it is of class `className`. Looked up by meta-object
// so the shell needs no spice's header to seed it.
Spice* spiceOfClass(const Stall& stall, const QString& id, const char* className) {
  Spice* spice = stall.spice(id);
  return spice && spice->inherits(className) ? spice : nullptr;
}

}  // namespace

bool Demo::isOn(const Environment& environment) { return environment.has(QStringLiteral("ORVIK_DEMO")); }

void Demo::seed(Stall& stall, const Environment& environment) {
  if (!isOn(environment)) return;

  if (Spice* drummet = spiceOfClass(stall, QStringLiteral("drummet"), "DrummetSpice")) {
    QMetaObject::invokeMethod(drummet, "scan");
  }

  if (const auto path = environment.variable(QStringLiteral("ORVIK_DEMO_IMAGE"))) {
    const QImage image(*path);
    Spice* lumbra = spiceOfClass(stall, QStringLiteral("lumbra"), "LumbraSpice");
    if (!image.isNull() && lumbra) QMetaObject::invokeMethod(lumbra, "load", Q_ARG(QImage, image));
  }

  if (const auto path = environment.variable(QStringLiteral("ORVIK_DEMO_FILES"))) {
    if (Spice* crimble = spiceOfClass(stall, QStringLiteral("crimble"), "CrimbleSpice")) {
      QMetaObject::invokeMethod(crimble, "stage", Q_ARG(QList<QUrl>, visibleEntries(*path)));
    }
  }
}

QList<QUrl> Demo::visibleEntries(const QString& folder, int limit) {
  QList<QUrl> urls;
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return urls;
  const QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (limit >= 0 && urls.size() >= limit) break;
    urls.append(QUrl::fromLocalFile(entry.absoluteFilePath()));
  }
  return urls;
}
