#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QMimeData;

// Reads the CLIPBOARD selection from its owner on an X connection of its own,
// driven by the event loop: each request goes out, and its answer (a reply, or
// the INCR protocol's chunks) is taken as it arrives, a piece per turn. A copy
// of many megabytes takes as long as its owner needs to send it, and holds
// the program no longer than one piece at a time.
class X11SelectionReader final : public QObject {
  Q_OBJECT
 public:
  // What a history needs of a copy: its formats, named as Qt names them, the
  // small payloads (the secret marker, the URI list) and the text. Images and
  // every other payload are never fetched; nor is the text of a copy marked
  // secret.
  struct Selection {
    QStringList formats;
    QHash<QString, QByteArray> data;
    std::optional<QString> text;

    // The same of contents Qt holds (our own copy, or a clipboard Qt reads).
    static Selection of(const QMimeData& contents);
  };
  using Done = std::function<void(const Selection&)>;

  // The formats whose payloads are fetched.
  static const QStringList& smallFormats();
  // A password manager's mark on what it copies.
  static bool isSecret(const QHash<QString, QByteArray>& data);

  // The owner has this long to answer each request (as Qt waits): one that
  // never answers, or goes away in the middle, gives nothing at all.
  static constexpr int answerMs = 5000;
  // The most asked of the server in one reply.
  static constexpr uint32_t pieceBytes = 1 << 20;

  // Connects to `display` (empty: $DISPLAY) on first use.
  explicit X11SelectionReader(QByteArray display = {}, int patienceMs = answerMs, QObject* parent = nullptr);
  ~X11SelectionReader() override;

  // Reads what the clipboard holds now, dropping a read under way; `done`
  // runs once, from the event loop, with what was had (nothing at all when
  // there is no X server or no owner, or the owner did not answer in time).
  void read(Done done);
  // Drops a read under way; its `done` never runs.
  void cancel();
  bool isReading() const { return bool(done_); }

 private:
  struct Transfer;
  bool connect();
  void disconnect();
  void pump();
  void handle(const xcb_generic_event_t* event);
  bool pollReplies();
  void convert(xcb_atom_t target);
  void fetch(uint32_t offsetLongs);
  void received(const xcb_get_property_reply_t* reply);
  void targetDone();
  void targetsKnown(const QList<xcb_atom_t>& targets);
  void namesKnown();
  void nextPayload();
  void finish(bool complete);
  xcb_atom_t atom(const QByteArray& name) const { return atoms_.value(name, XCB_ATOM_NONE); }

  QByteArray display_;
  int patienceMs_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  QSocketNotifier* notifier_ = nullptr;
  QTimer patience_;
  QHash<QByteArray, xcb_atom_t> atoms_;
  QHash<xcb_atom_t, QByteArray> names_;
  std::unique_ptr<Transfer> transfer_;
  // Tells a read's queued steps from a later read's.
  quint64 serials_ = 0;
  Done done_;
};
