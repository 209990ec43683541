#include "spices/Zandor/linux/PulseConnection.h"

#include "spices/Zandor/linux/PulseTransport.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// How long a connection may take to become ready before it is replaced, and
// how long to wait after one that failed without ever being ready; one that
// was ready is replaced almost at once (not at once: a server that drops us
// as soon as we are in must not spin us).
constexpr pa_usec_t retryDelay = 2 * PA_USEC_PER_SEC;
constexpr pa_usec_t restartDelay = PA_USEC_PER_SEC / 10;
// PipeWire can name a default it has not settled yet ("@DEFAULT_SINK@", or a
// device just removed) and then settle it without a word: ask again, often
// at first. A connection made while its pulse server starts can be told the
// placeholder for good, though a new one is told the real default: after the
// quick rechecks the connection is replaced, a few times, and then asked
// every 2 seconds (the pace the switcher follows the system at).
constexpr pa_usec_t recheckDelay = PA_USEC_PER_SEC / 2;
constexpr int quickRechecks = 10;
constexpr int maxReplacements = 3;
constexpr pa_usec_t slowRecheckDelay = 2 * PA_USEC_PER_SEC;

class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

bool sent(pa_operation* op) {
  if (!op) return false;
  pa_operation_unref(op);
  return true;
}

template <class Info>
PulseDeviceTraits traitsOf(bool isSink, const Info& info) {
  PulseDeviceTraits t;
  t.isSink = isSink;
  t.driver = info.driver;
  if (info.active_port && info.active_port->name) t.activePort = info.active_port->name;
  void* state = nullptr;
  while (const char* key = pa_proplist_iterate(info.proplist, &state)) {
    if (const char* value = pa_proplist_gets(info.proplist, key)) t.properties.insert(key, value);
  }
  return t;
}

PulseConnection* owner(void* self) { return static_cast<PulseConnection*>(self); }

}  // namespace

PulseConnection::PulseConnection(Publish publish) : publish_(std::move(publish)) {}

PulseConnection::~PulseConnection() { stop(); }

void PulseConnection::start() {
  if (loop_) return;
  loop_ = pa_threaded_mainloop_new();
  pa_threaded_mainloop_set_name(loop_, "orvik-sound");
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return;
  }
  LoopLock lock(loop_);
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  retry_ = api->time_new(api, nullptr, onRetry, this);  // armed by connect()
  recheck_ = api->time_new(api, nullptr, onRecheck, this);
  // The first attempt on the loop's own thread: making a context reads the
  // client's configuration and connecting opens the server's socket.
  arm(0);
}

void PulseConnection::stop() {
  if (!loop_) return;
  {
    LoopLock lock(loop_);
    dropContext();
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    api->time_free(retry_);
    api->time_free(recheck_);
    retry_ = recheck_ = nullptr;
    publish();
  }
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
}

void PulseConnection::connect() {
  dropContext();
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Orvik");
  if (!context_) return arm(retryDelay);
  pa_context_set_state_callback(context_, onState, this);
  wasReady_ = false;
  // NOFAIL: with no server yet, wait for one to appear; never start one.
  pa_context_connect(context_, nullptr, pa_context_flags_t(PA_CONTEXT_NOAUTOSPAWN | PA_CONTEXT_NOFAIL), nullptr);
  ++attempts_;
  // One still not ready by then is replaced.
  arm(retryDelay);
}

void PulseConnection::dropContext() {
  if (!context_) return;
  // Callbacks first: disconnecting reports the new state at once.
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_set_subscribe_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
  forget();
}

// What the server said dies with the connection; the ids stay.
void PulseConnection::forget() {
  writes_.clear();  // a connection's operations end with it, unanswered
  sinks_.clear();
  sources_.clear();
  monitors_.clear();
  defaultSink_.clear();
  defaultSource_.clear();
  pendingDefaultSink_ = 0;
  pendingDefaultSource_ = 0;
  listing_ = 0;
  listed_ = false;
  rechecks_ = 0;
}

void PulseConnection::arm(pa_usec_t delay, pa_time_event* event) {
  if (!event) event = retry_;
  if (!event) return;
  // The monotonic clock where a context can say it; the wall clock otherwise.
  if (context_) return pa_context_rttime_restart(context_, event, pa_rtclock_now() + delay);
  timeval tv{};
  pa_threaded_mainloop_get_api(loop_)->time_restart(event, pa_timeval_add(pa_gettimeofday(&tv), delay));
}

void PulseConnection::onRetry(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
  PulseConnection* c = owner(self);
  if (c->context_ && pa_context_get_state(c->context_) == PA_CONTEXT_READY) return;
  c->connect();
}

void PulseConnection::onRecheck(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
  PulseConnection* c = owner(self);
  if (!c->ready()) return;
  if (c->rechecks_ >= quickRechecks && c->replacements_ < maxReplacements) {
    ++c->replacements_;
    return c->connect();
  }
  sent(pa_context_get_server_info(c->context_, onServer, self));
}

void PulseConnection::onState(pa_context* context, void* self) {
  PulseConnection* c = owner(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      c->wasReady_ = true;
      pa_threaded_mainloop_get_api(c->loop_)->time_restart(c->retry_, nullptr);
      c->subscribeAndList();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      // No server: no devices. The retry replaces the context (not here, in
      // its own callback), and the new one waits for the server to return.
      c->forget();
      c->publish();
      c->arm(c->wasReady_ ? restartDelay : retryDelay);
      break;
    default:
      break;
  }
}

void PulseConnection::subscribeAndList() {
  pa_context_set_subscribe_callback(context_, onEvent, this);
  const auto mask =
      pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
  sent(pa_context_subscribe(context_, mask, nullptr, nullptr));
  // Subscribed first, so no change falls between the listing and the events.
  listing_ = 3;
  sent(pa_context_get_sink_info_list(context_, onSinkListed, this));
  sent(pa_context_get_source_info_list(context_, onSourceListed, this));
  sent(pa_context_get_server_info(context_, onServerListed, this));
}

void PulseConnection::listed() {
  if (--listing_ > 0) return;
  listed_ = true;
  publish();
}

void PulseConnection::onEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self) {
  PulseConnection* c = owner(self);
  const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const bool removed = (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE;
  if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
    if (removed) return c->remove(true, index);
    sent(pa_context_get_sink_info_by_index(context, index, onSink, self));
  } else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE) {
    if (removed) return c->remove(false, index);
    sent(pa_context_get_source_info_by_index(context, index, onSource, self));
  } else if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
    sent(pa_context_get_server_info(context, onServer, self));
  }
}

void PulseConnection::onSinkListed(pa_context*, const pa_sink_info* info, int eol, void* self) {
  if (eol) return owner(self)->listed();
  if (info) owner(self)->upsert(true, *info);
}

void PulseConnection::onSourceListed(pa_context*, const pa_source_info* info, int eol, void* self) {
  if (eol) return owner(self)->listed();
  if (info) owner(self)->upsert(false, *info);
}

void PulseConnection::onServerListed(pa_context*, const pa_server_info* info, void* self) {
  if (info) owner(self)->takeServer(*info);
  owner(self)->listed();
}

void PulseConnection::onSink(pa_context*, const pa_sink_info* info, int eol, void* self) {
  if (eol || !info) return;
  owner(self)->upsert(true, *info);
  owner(self)->publish();
}

void PulseConnection::onSource(pa_context*, const pa_source_info* info, int eol, void* self) {
  if (eol || !info) return;
  owner(self)->upsert(false, *info);
  owner(self)->publish();
}

void PulseConnection::onServer(pa_context*, const pa_server_info* info, void* self) {
  if (!info) return;
  owner(self)->takeServer(*info);
  owner(self)->publish();
}

template <class Info>
void PulseConnection::upsert(bool isSink, const Info& info) {
  if constexpr (std::is_same_v<Info, pa_source_info>) {
    // The sound a sink plays, not an input.
    if (info.monitor_of_sink != PA_INVALID_INDEX) {
      monitors_[info.index] = info.name;
      return;
    }
  }
  Device& d = (isSink ? sinks_ : sources_)[info.index];
  const bool fresh = d.id == 0;
  if (fresh) {
    d.index = info.index;
    d.name = info.name;
    d.id = idFor(isSink, d.name);
  }
  d.description = QString::fromUtf8(info.description ? info.description : "");
  d.channels = info.channel_map.channels;
  d.transport = pulseTransportCode(traitsOf(isSink, info));
  if (fresh || d.pendingVolume == 0) d.volume = info.volume;
  if (fresh || d.pendingMute == 0) d.muted = info.mute != 0;
  // The device a placeholder default stood for may be this one: ask.
  if (fresh && listed_ && !defaultsSettled()) sent(pa_context_get_server_info(context_, onServer, this));
}

void PulseConnection::remove(bool isSink, uint32_t index) {
  QByteArray name;
  Devices& devices = isSink ? sinks_ : sources_;
  if (const auto it = devices.find(index); it != devices.end()) {
    name = it->second.name;
    devices.erase(it);
    publish();
  } else if (const auto monitor = monitors_.find(index); !isSink && monitor != monitors_.end()) {
    name = monitor->second;
    monitors_.erase(monitor);
  } else {
    return;
  }
  // The server picks another default, and PipeWire's may not say which: ask.
  if (name == (isSink ? defaultSink_ : defaultSource_) && context_) {
    rechecks_ = 0;
    sent(pa_context_get_server_info(context_, onServer, this));
  }
}

void PulseConnection::takeServer(const pa_server_info& info) {
  if (pendingDefaultSink_ == 0) defaultSink_ = info.default_sink_name;
  if (pendingDefaultSource_ == 0) defaultSource_ = info.default_source_name;
  if (defaultsSettled()) {
    rechecks_ = 0;
    replacements_ = 0;
  } else {
    arm(rechecks_ < quickRechecks ? recheckDelay : slowRecheckDelay, recheck_);
    if (rechecks_ < quickRechecks) ++rechecks_;
  }
}

// Whether each default names a device the server lists, or there is none to name.
bool PulseConnection::defaultsSettled() const {
  const auto names = [](const Devices& devices, const QByteArray& name) {
    return std::any_of(devices.begin(), devices.end(), [&](const auto& entry) { return entry.second.name == name; });
  };
  const bool monitor = std::any_of(monitors_.begin(), monitors_.end(),
                                   [this](const auto& entry) { return entry.second == defaultSource_; });
  const bool sink = sinks_.empty() || names(sinks_, defaultSink_);
  const bool source = (sources_.empty() && monitors_.empty()) || names(sources_, defaultSource_) || monitor;
  return sink && source;
}

quint32 PulseConnection::idFor(bool isSink, const QByteArray& name) {
  const auto [it, added] = ids_.try_emplace({isSink, name}, nextId_);
  if (added) ++nextId_;
  return it->second;
}

void PulseConnection::publish() {
  // With no server, each retry that fails would hand over the same empty
  // picture and wake the main thread for nothing: one is enough.
  if (!listed_ && publishedEmpty_) return;
  publishedEmpty_ = !listed_;
  auto picture = std::make_shared<PulsePicture>();
  if (listed_) {
    picture->connected = true;
    const auto add = [&](const Devices& devices, bool isSink, const QByteArray& defaultName, quint32& defaultId) {
      for (const auto& [index, d] : devices) {
        const float volume = float(double(pa_cvolume_max(&d.volume)) / PA_VOLUME_NORM);
        picture->devices.push_back({d.id, isSink, d.description, d.channels, d.transport, volume, d.muted});
        if (d.name == defaultName) defaultId = d.id;
      }
    };
    add(sinks_, true, defaultSink_, picture->defaultOutput);
    add(sources_, false, defaultSource_, picture->defaultInput);
  }
  publish_(std::move(picture));
}

bool PulseConnection::ready() const {
  return context_ && listed_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

PulseConnection::Device* PulseConnection::findById(Devices& devices, quint32 id) {
  for (auto& [index, d] : devices) {
    if (d.id == id) return &d;
  }
  return nullptr;
}

PulseConnection::Write& PulseConnection::track(Field field, uint32_t index) {
  const auto it = writes_.insert(writes_.end(), Write{this, field, index, {}});
  it->self = it;
  return *it;
}

void PulseConnection::onWritten(pa_context*, int success, void* write) {
  Write& w = *static_cast<Write*>(write);
  w.owner->settle(w, success != 0);
}

void PulseConnection::settle(Write& write, bool success) {
  const Field field = write.field;
  const uint32_t index = write.index;
  writes_.erase(write.self);
  if (field == Field::Volume || field == Field::Mute) {
    const auto it = sinks_.find(index);
    if (it == sinks_.end()) return;
    --(field == Field::Volume ? it->second.pendingVolume : it->second.pendingMute);
  } else {
    --(field == Field::DefaultSink ? pendingDefaultSink_ : pendingDefaultSource_);
  }
  // Refused: the server still holds its own value; read it back.
  if (!success) request(field, index);
}

void PulseConnection::request(Field field, uint32_t index) {
  if (!context_) return;
  if (field == Field::Volume || field == Field::Mute)
    sent(pa_context_get_sink_info_by_index(context_, index, onSink, this));
  else
    sent(pa_context_get_server_info(context_, onServer, this));
}

bool PulseConnection::setDefault(bool output, quint32 id) {
  if (!loop_) return false;
  LoopLock lock(loop_);
  if (!ready()) return false;
  const Device* d = findById(output ? sinks_ : sources_, id);
  if (!d) return false;
  const Field field = output ? Field::DefaultSink : Field::DefaultSource;
  (output ? defaultSink_ : defaultSource_) = d->name;
  ++(output ? pendingDefaultSink_ : pendingDefaultSource_);
  publish();
  Write& w = track(field, d->index);
  pa_operation* op = output ? pa_context_set_default_sink(context_, d->name.constData(), onWritten, &w)
                            : pa_context_set_default_source(context_, d->name.constData(), onWritten, &w);
  if (!sent(op)) {
    settle(w, false);
    return false;
  }
  return true;
}

bool PulseConnection::setVolume(quint32 id, float volume) {
  // The one place a volume becomes an integer: only finite values get here.
  if (!std::isfinite(volume) || volume < 0.0f || !loop_) return false;
  LoopLock lock(loop_);
  if (!ready()) return false;
  Device* d = findById(sinks_, id);
  if (!d || !pa_cvolume_valid(&d->volume)) return false;
  const double raw = std::round(double(volume) * PA_VOLUME_NORM);
  const auto target = pa_volume_t(std::clamp(raw, double(PA_VOLUME_MUTED), double(PA_VOLUME_MAX)));
  // Scaling keeps the channels' balance; the loudest becomes the target.
  pa_cvolume scaled = d->volume;
  pa_cvolume_scale(&scaled, target);
  d->volume = scaled;
  ++d->pendingVolume;
  publish();
  Write& w = track(Field::Volume, d->index);
  if (!sent(pa_context_set_sink_volume_by_index(context_, d->index, &scaled, onWritten, &w))) {
    settle(w, false);
    return false;
  }
  return true;
}

bool PulseConnection::setMuted(quint32 id, bool muted) {
  if (!loop_) return false;
  LoopLock lock(loop_);
  if (!ready()) return false;
  Device* d = findById(sinks_, id);
  if (!d) return false;
  d->muted = muted;
  ++d->pendingMute;
  publish();
  Write& w = track(Field::Mute, d->index);
  if (!sent(pa_context_set_sink_mute_by_index(context_, d->index, muted, onWritten, &w))) {
    settle(w, false);
    return false;
  }
  return true;
}
