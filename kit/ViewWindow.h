#pragma once

#include <QPointer>
#include <QQmlIncubator>
#include <QQuickView>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "kit/Workers.h"

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;

// Makes the objects of an engine's asynchronous creations a slice at a time,
// one slice a turn of the event loop, so other work goes on between them.
class SlicedIncubation final : public QObject, public QQmlIncubationController {
 public:
  explicit SlicedIncubation(int sliceMs);
  // Becomes `engine`'s controller unless it has one.
  void install(QQmlEngine* engine);

 protected:
  void incubatingObjectCountChanged(int count) override;

 private:
  // Still the controller of the engine it was installed on (one that
  // replaced it, or the engine's end, detaches it).
  bool installed() const;
  void slice();
  QPointer<QQmlEngine> engine_;
  int sliceMs_;
  QTimer turn_;
};

// A Qt Quick view that is built over several turns of the event loop and
// shown only once all of it is made: its component loads on the engine's
// loading thread and its objects are made a slice at a time. While the
// window opens, the views inside it that are made only in a shown window
// (SpiceView) make theirs too, and it waits for them, so the first frame
// shows the whole view. The root item takes the window's size.
class ViewWindow : public QQuickView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the program")
  // From open() until the window shows.
  Q_PROPERTY(bool opening READ isOpening NOTIFY openingChanged)

 public:
  // What a turn of the event loop gives to making objects, at most about.
  static constexpr int sliceMs = 8;

  // Begins building at once; nothing shows before open().
  ViewWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties);
  ~ViewWindow() override;

  bool isBuilt() const { return rootObject() || !failure_.isEmpty(); }
  // What went wrong building the view, empty when nothing did; the window
  // opens empty then.
  QString failure() const { return failure_; }
  bool isOpening() const { return opening_; }

  // Once everything in the window is made, `show` runs: it places and shows
  // the window. At once when that is already so; a later call while the
  // window opens replaces what runs.
  void open(std::function<void()> show);
  // Stops an opening under way; false when there was none.
  bool cancelOpening();

  // The window does not show while `maker` (a view of its own on its way)
  // holds it; a maker that goes lets go.
  Q_INVOKABLE void hold(QObject* maker);
  Q_INVOKABLE void release(QObject* maker);

 signals:
  // The view is made, or failed.
  void built();
  void openingChanged();

 private:
  class Incubator;
  void componentStatus();
  void incubated();
  void fail(const QString& failure);
  void finishOpening();

  Workers fonts_{1};
  SlicedIncubation incubation_{sliceMs};
  QQmlEngine* engine_;
  QQmlComponent* component_;
  QVariantMap properties_;
  std::unique_ptr<Incubator> incubator_;
  QString failure_;
  bool opening_ = false;
  std::function<void()> show_;
  QSet<QObject*> holds_;
};
