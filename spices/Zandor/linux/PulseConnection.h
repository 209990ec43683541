#pragma once

#include "spices/Zandor/linux/PulsePicture.h"
#include "spices/Zandor/linux/SoundConnection.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include <pulse/pulseaudio.h>

// The connection to the sound server (PulseAudio, or PipeWire's pulse
// server), on a thread of its own: a subscription keeps its picture of the
// server current, and each new picture is handed over whole. It never starts
// a server; when the server goes away the picture is empty and a new
// connection waits for it to come back.
//
// Writes, from the caller's thread, change the picture at once and are sent
// without waiting for the server: a busy or hung server holds nobody up. What
// the server then refuses, the next reading of that device puts right.
class PulseConnection final : public SoundConnection {
 public:
  explicit PulseConnection(Publish publish);
  ~PulseConnection() override;
  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;

  void start() override;
  void stop() override;
  int attempts() const override { return attempts_; }
  bool setDefault(bool output, quint32 id) override;
  bool setVolume(quint32 id, float volume) override;
  bool setMuted(quint32 id, bool muted) override;

 private:
  struct Device {
    quint32 id = 0;
    uint32_t index = 0;
    QByteArray name;
    QString description;
    quint32 channels = 0;
    quint32 transport = 0;
    pa_cvolume volume{};
    bool muted = false;
    // Writes the server has not answered yet: until it has, its readings of
    // that field are older than ours.
    int pendingVolume = 0;
    int pendingMute = 0;
  };
  enum class Field { Volume, Mute, DefaultSink, DefaultSource };
  struct Write {
    PulseConnection* owner;
    Field field;
    uint32_t index;
    std::list<Write>::iterator self;
  };
  using Devices = std::map<uint32_t, Device>;  // by the server's index

  void connect();
  void dropContext();
  void forget();
  void arm(pa_usec_t delay, pa_time_event* event = nullptr);  // the retry unless told
  void subscribeAndList();
  void listed();
  template <class Info>
  void upsert(bool isSink, const Info& info);
  void remove(bool isSink, uint32_t index);
  void takeServer(const pa_server_info& info);
  bool defaultsSettled() const;
  quint32 idFor(bool isSink, const QByteArray& name);
  void publish();
  bool ready() const;
  Device* findById(Devices& devices, quint32 id);
  Write& track(Field field, uint32_t index);
  void settle(Write& write, bool success);
  void request(Field field, uint32_t index);

  static void onState(pa_context* c, void* self);
  static void onRecheck(pa_mainloop_api* api, pa_time_event* e, const struct timeval* tv, void* self);
  static void onRetry(pa_mainloop_api* api, pa_time_event* e, const struct timeval* tv, void* self);
  static void onEvent(pa_context* c, pa_subscription_event_type_t type, uint32_t index, void* self);
  static void onSinkListed(pa_context* c, const pa_sink_info* info, int eol, void* self);
  static void onSourceListed(pa_context* c, const pa_source_info* info, int eol, void* self);
  static void onServerListed(pa_context* c, const pa_server_info* info, void* self);
  static void onSink(pa_context* c, const pa_sink_info* info, int eol, void* self);
  static void onSource(pa_context* c, const pa_source_info* info, int eol, void* self);
  static void onServer(pa_context* c, const pa_server_info* info, void* self);
  static void onWritten(pa_context* c, int success, void* write);

  Publish publish_;
  pa_threaded_mainloop* loop_ = nullptr;
  // Everything below is touched only under the loop's lock.
  pa_context* context_ = nullptr;
  pa_time_event* retry_ = nullptr;
  pa_time_event* recheck_ = nullptr;
  bool publishedEmpty_ = false;  // the last picture handed over had no server in it
  int rechecks_ = 0;
  int replacements_ = 0;  // connections replaced for a default that never settled
  bool wasReady_ = false;
  int listing_ = 0;  // replies of the first listing still to come
  bool listed_ = false;
  Devices sinks_;
  Devices sources_;
  std::map<uint32_t, QByteArray> monitors_;  // monitor sources' names by index: a default input may be one
  QByteArray defaultSink_;
  QByteArray defaultSource_;
  int pendingDefaultSink_ = 0;
  int pendingDefaultSource_ = 0;
  // Our ids by (sink?, server name), for as long as we run: a name outlives
  // the server's index across an unplug or a restart of the server, and an
  // id never passes to another device, so a stale entry cannot pick one.
  std::map<std::pair<bool, QByteArray>, quint32> ids_;
  quint32 nextId_ = 2;  // 0 is no device, 1 the system object
  std::list<Write> writes_;
  std::atomic<int> attempts_ = 0;
};
