#include "kit/ViewWindow.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>

#include <mutex>
#include <utility>

SlicedIncubation::SlicedIncubation(int sliceMs) : sliceMs_(sliceMs) {
  // Times out once the window system's events waiting are handled: a slice a turn.
  turn_.setInterval(0);
  connect(&turn_, &QTimer::timeout, this, &SlicedIncubation::slice);
}

void SlicedIncubation::install(QQmlEngine* engine) {
  engine_ = engine;
  if (engine->incubationController() == this) return;
  engine->setIncubationController(this);
  // Creations left behind by a controller that went.
  if (incubatingObjectCount() > 0) turn_.start();
}

void SlicedIncubation::incubatingObjectCountChanged(int count) {
  if (count > 0) {
    if (!turn_.isActive()) turn_.start();
  } else {
    turn_.stop();
  }
}

bool SlicedIncubation::installed() const { return engine_ && engine_->incubationController() == this; }

void SlicedIncubation::slice() {
  if (!installed() || incubatingObjectCount() == 0) {
    turn_.stop();
    return;
  }
  incubateFor(sliceMs_);
}

class ViewWindow::Incubator final : public QQmlIncubator {
 public:
  explicit Incubator(ViewWindow* window) : QQmlIncubator(Asynchronous), window_(window) {}

 protected:
  // In the window before its bindings run, so the view knows its window from the start.
  void setInitialState(QObject* object) override {
    made_ = object;
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(window_->contentItem());
  }
  void statusChanged(Status status) override {
    // A view that failed after it was made (a required property not given)
    // is not handed out, nor deleted: it goes once the failure is told.
    if (status == Error && made_) made_->deleteLater();
    if (status == Ready || status == Error) window_->incubated();
  }

 private:
  ViewWindow* window_;
  QPointer<QObject> made_;
};

ViewWindow::ViewWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties)
    : QQuickView(engine, nullptr), engine_(engine), properties_(properties) {
  // In place of the one a view sets up for itself, which gives a slice only
  // to the window that set it up, and goes with it.
  incubation_.install(engine);
  setResizeMode(QQuickView::SizeRootObjectToView);
  // The first text laid out reads the desktop's font configuration and list
  // (about 10 ms); read on a thread of its own while the component loads.
  static std::once_flag fonts;
  std::call_once(fonts, [this] { fonts_.run([](std::stop_token) { QFontDatabase::families(); }); });
  component_ = new QQmlComponent(engine, source, QQmlComponent::Asynchronous, this);
  if (component_->isLoading())
    connect(component_, &QQmlComponent::statusChanged, this, &ViewWindow::componentStatus);
  else
    componentStatus();
}

ViewWindow::~ViewWindow() {
  if (incubator_) incubator_->clear();
}

void ViewWindow::componentStatus() {
  if (component_->isLoading()) return;
  if (!component_->isReady()) {
    fail(component_->errorString());
    return;
  }
  // Another window's controller may have gone with it.
  incubation_.install(engine_);
  incubator_ = std::make_unique<Incubator>(this);
  incubator_->setInitialProperties(properties_);
  component_->create(*incubator_);
}

void ViewWindow::incubated() {
  if (incubator_->isError()) {
    QStringList lines;
    for (const QQmlError& error : incubator_->errors()) lines << error.toString();
    fail(lines.join(u'\n'));
    return;
  }
  QObject* object = incubator_->object();
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    delete object;
    fail(QString());
    return;
  }
  setContent(component_->url(), component_, item);
  emit built();
  finishOpening();
}

void ViewWindow::fail(const QString& failure) {
  failure_ = failure.isEmpty() ? QStringLiteral("%1 made no view").arg(component_->url().toString()) : failure;
  emit built();
  finishOpening();
}

void ViewWindow::open(std::function<void()> show) {
  show_ = std::move(show);
  if (!opening_) {
    opening_ = true;
    incubation_.install(engine_);
    emit openingChanged();
  }
  finishOpening();
}

bool ViewWindow::cancelOpening() {
  if (!opening_) return false;
  show_ = {};
  opening_ = false;
  emit openingChanged();
  return true;
}

void ViewWindow::hold(QObject* maker) {
  if (!maker || holds_.contains(maker)) return;
  holds_.insert(maker);
  connect(maker, &QObject::destroyed, this, [this, maker] { release(maker); });
}

void ViewWindow::release(QObject* maker) {
  if (!holds_.remove(maker)) return;
  disconnect(maker, nullptr, this, nullptr);
  // From the next turn: the view just made settles first.
  if (holds_.isEmpty()) QMetaObject::invokeMethod(this, &ViewWindow::finishOpening, Qt::QueuedConnection);
}

void ViewWindow::finishOpening() {
  if (!opening_ || !isBuilt() || !holds_.isEmpty()) return;
  // Shown before the opening ends, so what was made for it sees a shown window and stays.
  if (auto show = std::exchange(show_, {})) show();
  opening_ = false;
  emit openingChanged();
}
