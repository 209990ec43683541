#include "app/Demo.h"

#include "kit/Environment.h"
#include "kit/Stall.h"

#include <QDir>
#include <QImage>

bool Demo::isOn(const Environment& environment) { return environment.has(QStringLiteral("ORVIK_DEMO")); }

void Demo::seed(Stall& stall, const Environment& environment) {
  if (!isOn(environment)) return;
  DemoContent demo;
  if (const auto path = environment.variable(QStringLiteral("ORVIK_DEMO_IMAGE"))) demo.image = QImage(*path);
  if (const auto path = environment.variable(QStringLiteral("ORVIK_DEMO_FILES"))) demo.files = visibleEntries(*path);
  for (Spice* spice : stall.spices()) spice->seedDemo(demo);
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
