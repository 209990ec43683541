#pragma once

#include "platform/AppIcons.h"

#include <QHash>

// Program icons the test sets, by id; an invalid id finds nothing here either.
class FakeAppIcons final : public AppIcons {
  Q_OBJECT
 public:
  using AppIcons::AppIcons;

  QImage icon(const QString& id, const QSize& size) override;
  void setIcon(const QString& id, QImage image) { icons_.insert(id, std::move(image)); }
  int requests() const { return requests_; }

 private:
  QHash<QString, QImage> icons_;
  int requests_ = 0;
};
