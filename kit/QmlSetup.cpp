#include "kit/QmlSetup.h"

#include <QQmlEngine>
#include <QQuickStyle>

void prepareQml() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

void prepareEngine(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
