#include "platform/fake/FakeStatusBar.h"

class FakeStatusBar::Item final : public StatusItem {
 public:
  Item(FakeStatusBar* bar, QString name, double length) : bar_(bar), length_(length), seesPanel_(bar->seesPanel_) {
    setObjectName(name);
  }
  void setPainter(Painter painter) override {
    painter_ = std::move(painter);
    update();
  }
  void update() override {
    if (painter_ && bar_) image_ = painter_(static_cast<int>(bar_->height_), 1.0);
    ++updates;
  }
  void setLength(double length) override { length_ = length; }
  double length() const override { return length_; }
  void setToolTip(const QString& text) override { toolTip_ = text; }
  void setMenu(QList<MenuEntry> entries) override { menu_ = std::move(entries); }
  QRect geometry() const override { return geometry_; }
  QColor foreground() const override { return bar_ ? bar_->foreground_ : QColor(0xEE, 0xEE, 0xEE); }
  bool seesPanel() const override { return seesPanel_; }
  // Only where the real item could: a host whose panel is seen.
  void setWatchesPanel(bool on) override { watches_ = on && seesPanel(); }

  QPointer<FakeStatusBar> bar_;
  Painter painter_;
  double length_;
  QString toolTip_;
  QList<MenuEntry> menu_;
  QImage image_;
  QRect geometry_;
  const bool seesPanel_;  // as the host is when the item is made
  bool watches_ = false;
  int updates = 0;
};

FakeStatusBar::FakeStatusBar(double width, double height, QObject* parent)
    : StatusBar(parent), width_(width), height_(height) {}

FakeStatusBar::~FakeStatusBar() = default;

std::unique_ptr<StatusItem> FakeStatusBar::addItem(const QString& autosaveName) {
  auto item = std::make_unique<Item>(this, autosaveName, StatusItem::squareLength);
  order_.append(item.get());
  return item;
}

StatusItem* FakeStatusBar::addForeignItem(const QString& name, double length) {
  foreign_.push_back(std::make_unique<Item>(this, name, length));
  order_.append(foreign_.back().get());
  return foreign_.back().get();
}

QList<StatusItem*> FakeStatusBar::items() const {
  QList<StatusItem*> list;
  for (const auto& p : order_) {
    if (p) list.append(p.data());
  }
  return list;
}

StatusItem* FakeStatusBar::item(const QString& autosaveName) const {
  for (StatusItem* i : items()) {
    if (i->objectName() == autosaveName) return i;
  }
  return nullptr;
}

double FakeStatusBar::leftEdge(const StatusItem* target) const {
  double right = width_;
  for (StatusItem* i : items()) {
    if (i == target) return right - height_;
    right -= height_;
  }
  return -1;
}

QImage FakeStatusBar::image(const StatusItem* item) const {
  auto* i = dynamic_cast<const Item*>(item);
  return i ? i->image_ : QImage();
}

QString FakeStatusBar::toolTip(const StatusItem* item) const {
  auto* i = dynamic_cast<const Item*>(item);
  return i ? i->toolTip_ : QString();
}

QList<StatusItem::MenuEntry> FakeStatusBar::menu(const StatusItem* item) const {
  auto* i = dynamic_cast<const Item*>(item);
  return i ? i->menu_ : QList<StatusItem::MenuEntry>();
}

void FakeStatusBar::setAvailable(bool available) {
  if (available == available_) return;
  available_ = available;
  emit availableChanged();
}

void FakeStatusBar::click(StatusItem* item, StatusItem::Click button) {
  if (item) emit item->clicked(button);
}

void FakeStatusBar::setGeometry(StatusItem* item, const QRect& rect) {
  if (auto* i = dynamic_cast<Item*>(item)) i->geometry_ = rect;
}

void FakeStatusBar::setForeground(const QColor& colour) {
  if (colour == foreground_) return;
  foreground_ = colour;
  for (StatusItem* i : items()) i->update();
}

bool FakeStatusBar::watchesPanel(const StatusItem* item) const {
  auto* i = dynamic_cast<const Item*>(item);
  return i && i->watches_;
}

void FakeStatusBar::enterPanel() {
  for (StatusItem* i : items()) {
    if (static_cast<Item*>(i)->watches_) emit i->pointerEnteredPanel();
  }
}
