#pragma once

#include "platform/Workspace.h"

// A workspace whose frontmost program the test sets.
class FakeWorkspace final : public Workspace {
  Q_OBJECT
 public:
  using Workspace::Workspace;

  std::optional<RunningApp> frontmostApplication() const override { return frontmost_; }
  void setFrontmost(std::optional<RunningApp> app) { frontmost_ = std::move(app); }

 private:
  std::optional<RunningApp> frontmost_;
};
