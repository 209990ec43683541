#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QQmlEngine;

// What every Qt Quick Test set-up shares (QUICK_TEST_MAIN_WITH_SETUP): the QML
// set-up made before the application object, a context of the manual clock
// and settings in memory that the engine is prepared with, and the objects
// handed to the tests' QML by name. A set-up adds its desktop fakes to
// `context.desktop` and exposes its rig.
class QuickTestSetup : public QObject {
  Q_OBJECT
 public:
  QuickTestSetup();

  // A file under the build folder's screenshots/, its folder made.
  Q_INVOKABLE QString screenshotPath(const QString& name) const;

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine);

 protected:
  // Hands `object` to the tests' QML as the context property `name`.
  void expose(const QString& name, QObject* object) { exposed_.append({name, object}); }

  ManualClock clock;
  MemoryDefaults defaults;
  Context context;

 private:
  QList<QPair<QString, QObject*>> exposed_;
};
