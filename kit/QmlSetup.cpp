#include "kit/QmlSetup.h"

#include "kit/ImageProviders.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

// Every view may use the desktop's words; this brings their module into any
// program that makes an engine.
Q_IMPORT_QML_PLUGIN(Orvik_PlatformPlugin)

void prepareQml() {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  // The software renderer keeps a window of these views at about a third of
  // the resident memory of OpenGL on Mesa (bench/renderer-memory.sh), and every
  // kit view draws the same on it. A renderer named in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

namespace {

// Carries the engine's context; a child of the engine, so it lives as long.
class EngineContext final : public QObject {
 public:
  EngineContext(const Context& context, QQmlEngine* engine) : QObject(engine), context(context) {}
  const Context context;
};

}  // namespace

void prepareEngine(QQmlEngine* engine, const Context& context) {
  new EngineContext(context, engine);
  engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  // The engine owns its providers.
  engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
  engine->addImageProvider(QStringLiteral("spice"), new SpicePictureProvider);
  engine->addImageProvider(QStringLiteral("appicon"), new AppIconProvider(context.desktop.appIcons));
}

Context engineContext(const QObject* qmlObject) {
  const QQmlEngine* engine = qmlObject ? qmlEngine(qmlObject) : nullptr;
  const auto* held = engine ? engine->findChild<EngineContext*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return held ? held->context : Context{};
}
