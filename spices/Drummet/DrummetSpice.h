#pragma once

#include "kit/Context.h"
#include "kit/KeyedListModel.h"
#include "kit/Spice.h"
#include "kit/Workers.h"
#include "platform/Files.h"
#include "spices/Drummet/Finding.h"
#include "spices/Drummet/ScanSource.h"
#include "spices/Drummet/Scanner.h"

#include <QList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

class Clock;

// The storage clean-up: on request it scans the home folder in the
// background, keeps what it found, lets the user choose among the findings
// by kind and moves the chosen ones to the Trash, never deleting anything.
// Idle, it runs nothing; it stores nothing between launches.
class DrummetSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  // Every finding, largest first, and the rows of the kind shown (`shown`),
  // as keyed models: a view takes their rows and their count.
  Q_PROPERTY(KeyedListBase* findings READ findingsModel CONSTANT)
  Q_PROPERTY(KeyedListBase* shown READ shownModel CONSTANT)
  Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
  // Byte counts reach QML as numbers, exact up to 2^53 bytes.
  Q_PROPERTY(double lastReclaimed READ lastReclaimed NOTIFY lastReclaimedChanged)
  // The kind shown, as its raw value; empty for every kind.
  Q_PROPERTY(QString showing READ showingName WRITE setShowingName NOTIFY showingChanged)
  Q_PROPERTY(double selectedBytes READ selectedBytes NOTIFY findingsChanged)
  // The sum over every finding, and each kind's (raw value to bytes, every kind).
  Q_PROPERTY(double totalBytes READ totalBytes NOTIFY findingsChanged)
  Q_PROPERTY(QVariantMap totals READ totalMap NOTIFY findingsChanged)
  // What the last move could not do, with the first reason; empty when it
  // moved everything, and from the next scan or move on.
  Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

 public:
  static constexpr qint64 largeFileFloor = Scanner::largeFileFloor;
  // The nice value a scan runs at, its walking threads too: behind what the
  // user is doing, for the processor and the disk alike, yet never starved
  // the way the idle policy can be, so a scan told to stop sees it at once.
  static constexpr int scanNiceness = 10;

  // `source` is what a scan runs: this user's places, or a test's fake.
  DrummetSpice(const Context& context, std::unique_ptr<ScanSource> source, QObject* parent = nullptr);
  // Stops a scan still under way and waits for it.
  ~DrummetSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;
  void seedDemo(const DemoContent& demo) override;

  // Largest first, less what has gone to the Trash.
  const QList<Finding>& findings() const { return findings_; }
  bool isScanning() const { return isScanning_; }
  qint64 lastReclaimed() const { return lastReclaimed_; }
  const QString& refusal() const { return refusal_; }
  std::optional<Finding::Kind> showing() const { return showing_; }
  void setShowing(std::optional<Finding::Kind> kind);

  // The findings of the kind shown (all of them when none is), largest
  // first; equal sizes keep their order.
  QList<Finding> visible() const;
  // Every selected finding, whatever is shown.
  qint64 selectedBytes() const;
  qint64 total(Finding::Kind kind) const;
  qint64 totalBytes() const;

  // Starts a scan in the background unless one runs.
  Q_INVOKABLE void scan();
  // Flips the choice of the current finding with this one's id, if any.
  Q_INVOKABLE void toggle(const Finding& finding);
  // Chooses, or leaves out, every finding of the kind shown.
  Q_INVOKABLE void setAll(bool value);
  // Moves every chosen finding, of every kind, to the Trash. What the Trash
  // did not take stays; an item that changed since the scan (or went) is no
  // longer chosen.
  Q_INVOKABLE void clear();
  // Shows the finding's item in the file manager.
  Q_INVOKABLE void reveal(const Finding& finding);

  KeyedListBase* findingsModel() { return &all_; }
  KeyedListBase* shownModel() { return &shown_; }
  QString showingName() const;
  // A kind's raw value, or empty for every kind; any other text is ignored.
  void setShowingName(const QString& raw);
  QVariantMap totalMap() const;

 signals:
  void findingsChanged();
  void isScanningChanged();
  void lastReclaimedChanged();
  void refusalChanged();
  void showingChanged();

 private:
  static SpiceIdentity identity();
  void setScanning(bool on);
  void deliver(QList<Finding> found);
  void settle(const QList<Finding>& requested, const QList<Files::Trashed>& outcomes);
  void setRefusal(const QString& text);
  // After every change of findings_ or of the kind shown: the models take it,
  // then the views are told.
  void publishFindings();

  Clock* clock_;
  Files* files_;
  std::unique_ptr<ScanSource> source_;
  QList<Finding> findings_;
  KeyedList<Finding> all_{"finding", this};
  KeyedList<Finding> shown_{"finding", this};
  bool isScanning_ = false;
  qint64 lastReclaimed_ = 0;
  QString refusal_;
  std::optional<Finding::Kind> showing_;
  // Last, so it goes first: the scans are told to stop when the program
  // quits or the spice goes (never by a rest), and the spice waits for them.
  // Two threads: a scan left running by a rest goes on beside the next one.
  Workers scans_;
};
