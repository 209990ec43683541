#include "kit/QmlSetup.h"

#include "kit/ImageProviders.h"

#include <QQmlEngine>
#include <QQuickStyle>

void prepareQml() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

void prepareEngine(QQmlEngine* engine) {
  engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  // The engine owns its providers.
  engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
  engine->addImageProvider(QStringLiteral("spice"), new SpicePictureProvider);
}
