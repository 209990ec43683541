#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "kit/SpiceModel.h"

#include <QList>

#include <array>
#include <deque>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Defaults;

// The registry of spices in line-up order: switches them, remembers each switch
// and the dashboard's selection across launches.
class Stall : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The shell owns the stall")
  // Every spice, in line-up order.
  Q_PROPERTY(SpiceModel* spices READ spiceModel CONSTANT)
  Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY selectionChanged)
  // The spice the selection names, null while none does (yet).
  Q_PROPERTY(Spice* selectedSpice READ selectedSpice NOTIFY selectedSpiceChanged)
  Q_PROPERTY(int steepingCount READ steepingCount NOTIFY steepingCountChanged)

 public:
  explicit Stall(const Context& context, QObject* parent = nullptr);
  ~Stall() override;

  const QList<Spice*>& spices() const { return all_.spices(); }
  SpiceModel* spiceModel() { return &all_; }
  // The spices of one wave (its raw value), in line-up order; an empty model
  // for any other number.
  Q_INVOKABLE SpiceModel* wave(int raw);

  // The selected spice's id; a null string is no selection.
  QString selection() const { return selection_; }
  // Stores every non-null assignment under "stall.selection"; tells observers
  // only of a change.
  void setSelection(const QString& id);
  Spice* selectedSpice() const { return selected_; }

  // When a spice stored as on steeps: at once, or in a turn of the event
  // loop of its own, after the spices added before it. A start that steeps
  // every spice in one turn would hold the loop for all their warm-ups.
  enum class Steep { now, inTurns };

  // Takes ownership; restores the selection and applies the stored switch.
  // A spice that waits for its turn shows as off, and a switch set meanwhile
  // is the one that holds.
  void add(Spice* spice, Steep steep = Steep::now);
  Q_INVOKABLE void setEnabled(bool on, Spice* spice);
  Q_INVOKABLE void toggle(Spice* spice);
  Q_INVOKABLE Spice* spice(const QString& id) const;
  Q_INVOKABLE void restAll();
  int steepingCount() const;

  static QString switchKey(const QString& id) { return "spice." + id + ".enabled"; }
  static constexpr const char* selectionKey = "stall.selection";

 signals:
  void selectionChanged();
  void selectedSpiceChanged();
  void steepingCountChanged();

 private:
  void findSelected();
  void steepNextWaiting();

  Defaults* defaults_;
  Clock* clock_;
  std::deque<Spice*> waiting_;
  Timer nextTurn_;
  SpiceModel all_;
  std::array<SpiceModel, 3> waves_;
  SpiceModel noWave_;
  QString selection_;
  Spice* selected_ = nullptr;
};
