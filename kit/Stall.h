#pragma once

#include "kit/Services.h"
#include "kit/Spice.h"

#include <QList>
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
  Q_PROPERTY(QList<Spice*> spices READ spices NOTIFY spicesChanged)
  Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY selectionChanged)
  Q_PROPERTY(int steepingCount READ steepingCount NOTIFY steepingCountChanged)

 public:
  explicit Stall(const Services& services = Services::current(), QObject* parent = nullptr);
  ~Stall() override;

  const QList<Spice*>& spices() const { return spices_; }

  // The selected spice's id; a null string is no selection.
  QString selection() const { return selection_; }
  // Stores every non-null assignment under "stall.selection"; tells observers
  // only of a change.
  void setSelection(const QString& id);

  // Takes ownership; restores the selection and applies the stored switch.
  void add(Spice* spice);
  Q_INVOKABLE void setEnabled(bool on, Spice* spice);
  Q_INVOKABLE void toggle(Spice* spice);
  Q_INVOKABLE Spice* spice(const QString& id) const;
  Q_INVOKABLE void restAll();
  int steepingCount() const;

  static QString switchKey(const QString& id) { return "spice." + id + ".enabled"; }
  static constexpr const char* selectionKey = "stall.selection";

 signals:
  void spicesChanged();
  void selectionChanged();
  void steepingCountChanged();

 private:
  Defaults* defaults_;
  QList<Spice*> spices_;
  QString selection_;
};
