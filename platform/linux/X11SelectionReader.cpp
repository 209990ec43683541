#include "platform/linux/X11SelectionReader.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QSocketNotifier>
#include <QStringDecoder>

#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr auto secretHint = "x-kde-passwordManagerHint";
// The property of our window the owner puts its answers in.
constexpr auto answerProperty = "ORVIK_SELECTION";
// Targets that carry text, best first.
const QByteArrayList textTargets{"UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TEXT", "text/plain"};
// A turn hands back to the loop after this long, even with answers waiting.
constexpr qint64 turnBudgetMs = 8;

// Qt's names for X targets, so that both readers of the clipboard agree.
QString formatName(xcb_atom_t atom, const QByteArray& name) {
  if (atom == XCB_ATOM_STRING || name == "UTF8_STRING" || name == "TEXT") return QStringLiteral("text/plain");
  if (atom == XCB_ATOM_PIXMAP) return QStringLiteral("image/ppm");
  if (name == "text/x-moz-url") return QStringLiteral("text/uri-list");
  return QString::fromLatin1(name);
}

struct Freed {
  void operator()(void* p) const { std::free(p); }
};

}  // namespace

struct X11SelectionReader::Transfer {
  quint64 serial = 0;
  xcb_window_t window = 0;
  enum class Stage { Interning, Converting, Reading, Chunks, Naming } stage = Stage::Interning;
  xcb_atom_t target = XCB_ATOM_NONE;
  // The read of the answer property under way, by sequence number.
  std::optional<unsigned> property;
  uint32_t offsetLongs = 0;
  // The owner put the next chunk before the read of the last one was answered.
  bool newValue = false;
  QByteArray bytes;
  std::optional<QStringDecoder> decoder;
  QString text;
  QList<xcb_atom_t> offered;
  // Atoms being interned (by name) or named (by atom).
  struct Asked {
    xcb_atom_t atom;
    QByteArray name;
    unsigned sequence;
  };
  QList<Asked> naming;
  QList<xcb_atom_t> payloads;
  xcb_atom_t textTarget = XCB_ATOM_NONE;
  Selection selection;
};

const QStringList& X11SelectionReader::smallFormats() {
  static const QStringList formats{QLatin1String(secretHint), QStringLiteral("text/uri-list")};
  return formats;
}

bool X11SelectionReader::isSecret(const QHash<QString, QByteArray>& data) {
  return data.value(QLatin1String(secretHint)) == "secret";
}

X11SelectionReader::Selection X11SelectionReader::Selection::of(const QMimeData& contents) {
  Selection s;
  s.formats = contents.formats();
  for (const QString& format : smallFormats()) {
    if (s.formats.contains(format)) s.data.insert(format, contents.data(format));
  }
  if (contents.hasText() && !isSecret(s.data)) s.text = contents.text();
  return s;
}

X11SelectionReader::X11SelectionReader(QByteArray display, int patienceMs, QObject* parent)
    : QObject(parent), display_(std::move(display)), patienceMs_(patienceMs) {
  patience_.setSingleShot(true);
  QObject::connect(&patience_, &QTimer::timeout, this, [this] { finish(false); });
}

X11SelectionReader::~X11SelectionReader() {
  cancel();
  disconnect();
}

bool X11SelectionReader::connect() {
  if (connection_ && !xcb_connection_has_error(connection_)) return true;
  disconnect();
  int screen = 0;
  xcb_connection_t* c = xcb_connect(display_.isEmpty() ? nullptr : display_.constData(), &screen);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return false;
  }
  connection_ = c;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, &X11SelectionReader::pump);
  return true;
}

void X11SelectionReader::disconnect() {
  delete notifier_;
  notifier_ = nullptr;
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
  atoms_.clear();
  names_.clear();
}

void X11SelectionReader::read(Done done) {
  cancel();
  transfer_ = std::make_unique<Transfer>();
  transfer_->serial = ++serials_;
  done_ = std::move(done);
  // Both ways out run from the event loop, never inside read().
  const auto later = [this, serial = transfer_->serial](auto step) {
    QMetaObject::invokeMethod(
        this, [this, serial, step] { if (transfer_ && transfer_->serial == serial) step(); }, Qt::QueuedConnection);
  };
  if (!connect()) {
    later([this] { finish(false); });
    return;
  }
  xcb_connection_t* c = connection_;
  Transfer& t = *transfer_;
  t.window = xcb_generate_id(c);
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, t.window, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  if (atoms_.isEmpty()) {
    // The atoms are asked for like everything else: no turn waits on the server.
    QByteArrayList names{"CLIPBOARD", "TARGETS", "INCR", answerProperty};
    names += textTargets;
    for (const QString& f : smallFormats()) names << f.toLatin1();
    for (const QByteArray& name : names) {
      if (atoms_.contains(name)) continue;
      atoms_.insert(name, XCB_ATOM_NONE);
      t.naming << Transfer::Asked{XCB_ATOM_NONE, name,
                                  xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()).sequence};
    }
    t.stage = Transfer::Stage::Interning;
    xcb_flush(c);
    patience_.start(patienceMs_);
  } else {
    convert(atom("TARGETS"));
  }
  later([this] { pump(); });
}

void X11SelectionReader::cancel() {
  patience_.stop();
  done_ = {};
  if (!transfer_) return;
  if (connection_) {
    if (transfer_->property) xcb_discard_reply(connection_, *transfer_->property);
    for (const Transfer::Asked& asked : transfer_->naming) {
      xcb_discard_reply(connection_, asked.sequence);
      // Asked again by the next read that needs it.
      if (asked.atom == XCB_ATOM_NONE) {
        atoms_.clear();
      } else {
        names_.remove(asked.atom);
      }
    }
    // Answers still on their way go to a window that is no more.
    xcb_destroy_window(connection_, transfer_->window);
    xcb_flush(connection_);
  }
  transfer_.reset();
}

void X11SelectionReader::finish(bool complete) {
  Selection result = complete && transfer_ ? std::move(transfer_->selection) : Selection{};
  Done done = std::move(done_);
  cancel();
  if (done) done(result);
}

void X11SelectionReader::convert(xcb_atom_t target) {
  Transfer& t = *transfer_;
  t.stage = Transfer::Stage::Converting;
  t.target = target;
  t.bytes.clear();
  t.decoder.reset();
  t.text.clear();
  xcb_convert_selection(connection_, t.window, atom("CLIPBOARD"), target, atom(answerProperty), XCB_CURRENT_TIME);
  xcb_flush(connection_);
  patience_.start(patienceMs_);
}

void X11SelectionReader::fetch(uint32_t offsetLongs) {
  Transfer& t = *transfer_;
  t.offsetLongs = offsetLongs;
  t.newValue = false;
  // Deleting as we read: the last piece of an answer removes it, which is
  // what tells an INCR owner to put the next chunk.
  t.property = xcb_get_property(connection_, 1, t.window, atom(answerProperty), XCB_GET_PROPERTY_TYPE_ANY,
                                offsetLongs, pieceBytes / 4)
                   .sequence;
  xcb_flush(connection_);
  patience_.start(patienceMs_);
}

void X11SelectionReader::pump() {
  if (!connection_) return;
  QElapsedTimer turn;
  turn.start();
  for (bool progress = true; progress;) {
    progress = false;
    while (auto* event = xcb_poll_for_event(connection_)) {
      std::unique_ptr<xcb_generic_event_t, Freed> held(event);
      handle(event);
      progress = true;
    }
    if (pollReplies()) progress = true;
    if (progress && turn.elapsed() >= turnBudgetMs) {
      // Answers may already be in xcb's buffer, where the notifier cannot see them.
      QMetaObject::invokeMethod(this, &X11SelectionReader::pump, Qt::QueuedConnection);
      break;
    }
  }
  if (xcb_connection_has_error(connection_)) {
    finish(false);
    disconnect();
  }
}

void X11SelectionReader::handle(const xcb_generic_event_t* event) {
  if (!transfer_) return;
  Transfer& t = *transfer_;
  switch (event->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
      if (e->requestor != t.window || t.stage != Transfer::Stage::Converting || e->target != t.target) return;
      if (e->property == XCB_ATOM_NONE) {
        targetDone();  // refused
        return;
      }
      t.stage = Transfer::Stage::Reading;
      fetch(0);
      return;
    }
    case XCB_PROPERTY_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (e->window != t.window || e->atom != atom(answerProperty) || e->state != XCB_PROPERTY_NEW_VALUE) return;
      if (t.stage == Transfer::Stage::Chunks && !t.property) {
        fetch(0);
      } else {
        t.newValue = true;
      }
      return;
    }
    default:
      return;
  }
}

bool X11SelectionReader::pollReplies() {
  if (!transfer_) return false;
  const quint64 serial = transfer_->serial;
  bool progress = false;
  if (transfer_->property) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection_, *transfer_->property, &reply, &error)) {
      std::unique_ptr<void, Freed> heldReply(reply);
      std::unique_ptr<xcb_generic_error_t, Freed> heldError(error);
      transfer_->property.reset();
      progress = true;
      if (reply) {
        received(static_cast<const xcb_get_property_reply_t*>(reply));
      } else {
        finish(false);
      }
    }
  }
  if (!transfer_ || transfer_->serial != serial) return progress;
  auto& naming = transfer_->naming;
  for (qsizetype i = 0; i < naming.size();) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(connection_, naming[i].sequence, &reply, &error)) {
      ++i;
      continue;
    }
    std::unique_ptr<void, Freed> heldReply(reply);
    std::unique_ptr<xcb_generic_error_t, Freed> heldError(error);
    progress = true;
    const Transfer::Asked asked = naming.takeAt(i);
    if (!reply) continue;
    if (transfer_->stage == Transfer::Stage::Interning) {
      const xcb_atom_t a = static_cast<xcb_intern_atom_reply_t*>(reply)->atom;
      atoms_.insert(asked.name, a);
      names_.insert(a, asked.name);
    } else {
      auto* named = static_cast<xcb_get_atom_name_reply_t*>(reply);
      names_.insert(asked.atom, QByteArray(xcb_get_atom_name_name(named), xcb_get_atom_name_name_length(named)));
    }
  }
  if (progress && naming.isEmpty()) {
    if (transfer_->stage == Transfer::Stage::Interning) {
      convert(atom("TARGETS"));
    } else if (transfer_->stage == Transfer::Stage::Naming) {
      namesKnown();
    }
  }
  return progress;
}

void X11SelectionReader::received(const xcb_get_property_reply_t* reply) {
  Transfer& t = *transfer_;
  const int length = xcb_get_property_value_length(reply);
  const char* value = static_cast<const char*>(xcb_get_property_value(reply));
  if (t.stage == Transfer::Stage::Reading && t.offsetLongs == 0 && reply->type == atom("INCR")) {
    // The answer comes in chunks; reading the size deleted it, which starts them.
    t.stage = Transfer::Stage::Chunks;
    if (length >= 4) {
      uint32_t size = 0;
      std::memcpy(&size, value, sizeof size);
      const qsizetype hint = qMin<qsizetype>(size, 256 << 20);
      if (t.target == t.textTarget) t.text.reserve(hint); else t.bytes.reserve(hint);
    }
    if (t.newValue) fetch(0);
    return;
  }
  if (reply->type == XCB_ATOM_NONE) {
    // Nothing there: a refusal, or a notice of a chunk we already took.
    if (t.stage == Transfer::Stage::Reading) targetDone();
    return;
  }
  if (t.target == t.textTarget) {
    if (!t.decoder) {
      const bool latin1 = t.target == XCB_ATOM_STRING || (t.target == atom("TEXT") && reply->type != atom("UTF8_STRING"));
      t.decoder.emplace(latin1 ? QStringConverter::Latin1 : QStringConverter::Utf8);
    }
    t.text.append((*t.decoder)(QByteArrayView(value, length)));
  } else {
    t.bytes.append(value, length);
  }
  if (reply->bytes_after > 0) {
    fetch(t.offsetLongs + static_cast<uint32_t>(length) / 4);
    return;
  }
  if (t.stage != Transfer::Stage::Chunks || (length == 0 && t.offsetLongs == 0)) {
    targetDone();  // the whole answer, or the empty chunk that ends one
    return;
  }
  if (t.newValue) {
    fetch(0);
  } else {
    patience_.start(patienceMs_);
  }
}

void X11SelectionReader::targetDone() {
  Transfer& t = *transfer_;
  if (t.target == atom("TARGETS")) {
    QList<xcb_atom_t> targets(t.bytes.size() / qsizetype(sizeof(xcb_atom_t)));
    std::memcpy(targets.data(), t.bytes.constData(), size_t(targets.size()) * sizeof(xcb_atom_t));
    targetsKnown(targets);
  } else {
    if (t.target == t.textTarget) {
      if (t.stage != Transfer::Stage::Converting) t.selection.text = std::move(t.text);
    } else if (t.stage != Transfer::Stage::Converting) {
      t.selection.data.insert(QString::fromLatin1(names_.value(t.target)), std::move(t.bytes));
    }
    nextPayload();
  }
}

void X11SelectionReader::targetsKnown(const QList<xcb_atom_t>& targets) {
  Transfer& t = *transfer_;
  if (targets.isEmpty()) {
    finish(false);  // no owner, or one that offers nothing
    return;
  }
  t.offered = targets;
  t.stage = Transfer::Stage::Naming;
  for (xcb_atom_t a : targets) {
    if (a == XCB_ATOM_NONE || names_.contains(a)) continue;
    names_.insert(a, {});  // asked once
    t.naming << Transfer::Asked{a, {}, xcb_get_atom_name(connection_, a).sequence};
  }
  xcb_flush(connection_);
  if (t.naming.isEmpty()) namesKnown();
}

void X11SelectionReader::namesKnown() {
  Transfer& t = *transfer_;
  for (xcb_atom_t a : t.offered) {
    const QString format = formatName(a, names_.value(a));
    if (!format.isEmpty() && !t.selection.formats.contains(format)) t.selection.formats << format;
  }
  for (const QString& format : smallFormats()) {
    if (const xcb_atom_t a = atom(format.toLatin1()); t.offered.contains(a)) t.payloads << a;
  }
  for (const QByteArray& name : textTargets) {
    if (const xcb_atom_t a = atom(name); a != XCB_ATOM_NONE && t.offered.contains(a)) {
      t.textTarget = a;
      t.payloads << a;
      break;
    }
  }
  nextPayload();
}

void X11SelectionReader::nextPayload() {
  Transfer& t = *transfer_;
  if (t.payloads.isEmpty() || (t.payloads.front() == t.textTarget && isSecret(t.selection.data))) {
    finish(true);
    return;
  }
  convert(t.payloads.takeFirst());
}
