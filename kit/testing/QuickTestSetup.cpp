#include "kit/testing/QuickTestSetup.h"

#include "kit/QmlSetup.h"
#include "kit/testing/Screenshots.h"

#include <QQmlContext>
#include <QQmlEngine>

QuickTestSetup::QuickTestSetup() {
  prepareQml();
  context.clock = &clock;
  context.defaults = &defaults;
}

QString QuickTestSetup::screenshotPath(const QString& name) const { return ::screenshotPath(name); }

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
  prepareEngine(engine, context);
  for (const auto& [name, object] : exposed_) engine->rootContext()->setContextProperty(name, object);
  // Tests that only take pictures for people run on their own (the ctest
  // label "screenshots"), apart from the tests that assert behaviour.
  engine->rootContext()->setContextProperty(QStringLiteral("takeScreenshots"),
                                            qEnvironmentVariableIsSet("ORVIK_SCREENSHOTS"));
}
