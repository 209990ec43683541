#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "kit/Workers.h"
#include "spices/Brumel/Wound.h"

#include <QList>
#include <QMimeData>
#include <QSet>

#include <memory>

class Pasteboard;
class Workspace;

// The clipboard history: while it steeps, looks at the clipboard twice a
// second and records each new copy, refreshing an entry it already holds
// instead of repeating it; keeps at most `capacity` unpinned entries and
// `textBudget` bytes of their texts, in memory only. The kind of a long text
// is found on a worker; the entry shows as text until then.
class BrumelSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the shell")
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  Q_PROPERTY(int capacity READ capacity CONSTANT)
  // How many entries are held, pinned ones included, whatever the search.
  Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)

 public:
  explicit BrumelSpice(const Context& context, QObject* parent = nullptr);
  ~BrumelSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  // Every entry held, in the order first recorded.
  const QList<Wound>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  QString search() const { return search_; }
  void setSearch(const QString& search);
  static constexpr int capacity() { return 500; }
  // What the kept texts may hold together, in bytes; past it the longest
  // unseen unpinned entries go, though never the newest copy.
  static constexpr qint64 textBudget = 64 * 1024 * 1024;
  // Characters of a copy that the views show, search and compare.
  static constexpr qsizetype previewLength = 400;
  // A copied text longer than this (in characters, about a megabyte) has its
  // kind found off the main thread: one pass over 32 MB takes about 50 ms.
  static constexpr qsizetype kindLaterFrom = qsizetype(1) << 20;

  // Pinned first, then the most recently seen; narrowed to previews that
  // contain `search` (caseless, as typed).
  QList<Wound> visible() const;

  // Puts the entry's text back on the clipboard; that change is not recorded.
  Q_INVOKABLE void restore(const Wound& wound);
  Q_INVOKABLE void togglePin(const Wound& wound);
  Q_INVOKABLE void forget(const Wound& wound);

  // Whether a text longer than kindLaterFrom has its kind found at once or
  // is left as text, for the caller to find it apart (detectKind).
  enum class LongText { KindNow, KindLater };
  // What the clipboard holds as a new entry (without its source), or nothing:
  // URLs first, then text, then an image; never an entry a password manager
  // marks secret.
  static std::optional<Wound> classify(const QMimeData& contents, const QDateTime& now,
                                       LongText longText = LongText::KindNow);
  // Text, code or colour.
  static Wound::Kind detectKind(QStringView text);

 signals:
  void itemsChanged();
  void searchChanged();

 private:
  static SpiceIdentity identity();
  void poll();
  bool repeats(const Wound& held, const Wound& made, bool madeKindLater) const;
  void findKindLater(const Wound& wound);
  void kindFound(const QUuid& id, Wound::Kind kind);
  void release();
  static qint64 textBytes(const Wound& wound);
  qint64 changeCount() const;

  Clock* clock_;
  Pasteboard* pasteboard_;
  Workspace* workspace_;
  QList<Wound> items_;
  QString search_;
  Timer timer_;
  qint64 lastChangeCount_ = 0;
  quint64 sightings_ = 0;
  // Entries shown as text whose kind is still being found.
  QSet<QUuid> kindsDue_;
  std::shared_ptr<Handback> back_;
  Workers workers_;
};
