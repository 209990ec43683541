#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/KeyedListModel.h"
#include "kit/Spice.h"
#include "spices/Nerrin/Blocked.h"
#include "spices/Nerrin/EndAlert.h"
#include "spices/Nerrin/Session.h"

#include <QList>
#include <QSet>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

class Workspace;

// Focus sessions: a stored keep-out list of programs, and a timed session that
// iconifies every running listed program once a second, counts the times the
// user brought one to the front, and says so when the time is up. The list is
// all it stores; sessions live in memory.
class NerrinSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  // The running session; undefined while none runs.
  Q_PROPERTY(QVariant session READ sessionValue NOTIFY sessionChanged)
  // Of blocked, in the user's order; the views key their rows by bundleID.
  Q_PROPERTY(KeyedListBase* blocked READ blockedModel CONSTANT)
  // QML has no 64-bit integers; its numbers hold every length the chips offer.
  Q_PROPERTY(double plannedMinutes READ plannedMinutesValue WRITE setPlannedMinutesValue NOTIFY plannedMinutesChanged)

 public:
  static constexpr auto key = "nerrin.blocked";

  // `alert` shows the end of a session; never null.
  NerrinSpice(const Context& context, std::unique_ptr<EndAlert> alert, QObject* parent = nullptr);
  ~NerrinSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  const std::optional<Session>& session() const { return session_; }
  // In the user's order.
  const QList<Blocked>& blocked() const { return blocked_.list(); }
  KeyedListBase* blockedModel() { return &blocked_; }
  qint64 plannedMinutes() const { return plannedMinutes_; }
  void setPlannedMinutes(qint64 minutes);

  // The programs that may be added: ordinary, named, not this program and not
  // listed, by name (caseless, as the locale sorts), in the desktop's order
  // where names tie. Blocked values.
  Q_INVOKABLE QVariantList runningApps() const;
  Q_INVOKABLE void block(const Blocked& app);
  // Takes off every entry with the app's identifier, whatever its name.
  Q_INVOKABLE void unblock(const Blocked& app);
  // A session of plannedMinutes, unless one runs.
  Q_INVOKABLE void start();
  // A completed session brings the listed programs back; a stopped one leaves them.
  Q_INVOKABLE void endSession(bool completed);
  // The end alert shows and waits for its answer.
  bool isAlertShowing() const { return alertShowing_; }

  QVariant sessionValue() const;
  double plannedMinutesValue() const { return double(plannedMinutes_); }
  // Whole minutes; a number that is none is ignored.
  void setPlannedMinutesValue(double minutes);

 signals:
  void sessionChanged();
  // The list changed; its model has announced the rows.
  void blockedChanged();
  void plannedMinutesChanged();

 private:
  static SpiceIdentity identity();
  void load();
  void save();
  void setBlocked(const QList<Blocked>& list);
  QSet<QString> listedIds() const;
  void sweep();
  void tick();
  void notifyDone();

  Clock* clock_;
  Defaults* store_;
  Workspace* workspace_;
  std::unique_ptr<EndAlert> alert_;
  std::optional<Session> session_;
  KeyedList<Blocked, &Blocked::bundleID> blocked_{"entry", this};
  qint64 plannedMinutes_ = 25;
  Timer timer_;
  // The store holds a list that did not decode, until it is copied aside.
  bool unreadable_ = false;
  bool alertShowing_ = false;
  // The stored form of blocked_.
  QByteArray held_;
};
