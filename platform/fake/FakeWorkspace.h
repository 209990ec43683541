#pragma once

#include "platform/Workspace.h"

// A workspace whose programs the test sets. Hiding and unhiding act on the
// programs of the running list as the desktop would: a hidden program loses
// the focus, and one brought back does not get it.
class FakeWorkspace final : public Workspace {
  Q_OBJECT
 public:
  using Workspace::Workspace;

  std::optional<RunningApp> frontmostApplication() const override { return frontmost_; }
  QList<RunningApp> runningApplications() const override;
  void hide(const RunningApp& app) override;
  void unhide(const RunningApp& app) override;

  void setFrontmost(std::optional<RunningApp> app) { frontmost_ = std::move(app); }
  void setRunning(QList<RunningApp> apps) { running_ = std::move(apps); }
  // Every request, in order.
  const QList<RunningApp>& hideRequests() const { return hidden_; }
  const QList<RunningApp>& unhideRequests() const { return unhidden_; }
  int listings() const { return listings_; }

 private:
  std::optional<RunningApp> frontmost_;
  QList<RunningApp> running_;
  QList<RunningApp> hidden_, unhidden_;
  mutable int listings_ = 0;
};
