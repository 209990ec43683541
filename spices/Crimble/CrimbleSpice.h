#pragma once

#include "kit/Context.h"
#include "kit/Spice.h"
#include "kit/Workers.h"
#include "spices/Crimble/PanelHost.h"
#include "spices/Crimble/ShelfPanel.h"
#include "spices/Crimble/Staged.h"

#include <QList>
#include <QUrl>

#include <memory>

class Files;

// The file shelf: while it steeps, and while the user keeps it on screen, a
// floating strip at the top centre of the primary screen on which up to
// `capacity` file references are parked, the oldest going first. The files
// themselves are never opened, copied, moved or deleted. Only the setting
// "crimble.showShelf" outlives the process; the shelf empties at every rest.
class CrimbleSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  Q_PROPERTY(bool showShelf READ showShelf WRITE setShowShelf NOTIFY showShelfChanged)
  Q_PROPERTY(int count READ count NOTIFY stagedChanged)
  // In bytes, as a double for the views (exact to 2^53).
  Q_PROPERTY(double totalBytes READ totalBytesForViews NOTIFY totalBytesChanged)

 public:
  static constexpr int capacity = 12;
  static constexpr char showShelfKey[] = "crimble.showShelf";

  // `host` makes the panel's window; never null.
  CrimbleSpice(const Context& context, std::unique_ptr<PanelHost> host, QObject* parent = nullptr);
  ~CrimbleSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;
  void seedDemo(const DemoContent& demo) override;

  // Oldest first.
  const QList<Staged>& staged() const { return staged_; }
  int count() const { return static_cast<int>(staged_.size()); }

  bool showShelf() const { return showShelf_; }
  // Stores the setting and shows or drops the panel, even when the value is unchanged.
  void setShowShelf(bool show);

  // Parks the URLs in order, skipping any already on the shelf (compared as
  // URLs, by their text), then keeps the newest `capacity`, with one change
  // of the list. Takes what it is given; the strip hands it local files only.
  Q_INVOKABLE void stage(const QList<QUrl>& urls);
  Q_INVOKABLE void remove(const Staged& item);
  Q_INVOKABLE void clear();
  // Shows the file in the file manager.
  Q_INVOKABLE void reveal(const Staged& item);

  // The parked files' sizes added up, as last read: a folder counts 0, and so
  // does a file that is gone. Read anew after every change of the shelf and
  // at every measure(), off the main thread (a file on a stalled network
  // mount would hold a stat for as long as the mount hangs).
  qint64 totalBytes() const { return totalBytes_; }
  double totalBytesForViews() const { return double(totalBytes_); }
  Q_INVOKABLE void measure();

  bool hasPanel() const { return panel_ != nullptr; }
  // A measure is out whose answer has not come back yet.
  bool measuring() const { return answeredRound_ != measureRound_; }

 signals:
  void stagedChanged();
  void showShelfChanged();
  void totalBytesChanged();

 private:
  static SpiceIdentity identity();
  void present();
  void dropPanel();
  void takeSizes(quint64 round, qint64 total, const QList<QUrl>& folders);

  Clock* clock_;
  Defaults* defaults_;
  Files* files_;
  std::unique_ptr<PanelHost> host_;
  std::unique_ptr<ShelfPanel> panel_;
  QList<Staged> staged_;
  bool showShelf_ = true;
  qint64 totalBytes_ = 0;
  // Each measure() counts one; a late answer to an earlier one is dropped.
  quint64 measureRound_ = 0;
  quint64 answeredRound_ = 0;
  // One thread: every measure stats the same dozen files, in turn.
  Workers workers_;
  std::shared_ptr<Handback> handback_ = Handback::to(this);
};
