#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"

#include <QObject>

#include <functional>

// Drives the steam over the status glass: how strong it is (`level`), where the
// wisps sway (`phase`), and one listener that redraws on every frame. Frames
// run only while steam shows, so a cold glass costs nothing.
class Steam : public QObject {
  Q_OBJECT
  Q_PROPERTY(double level READ level NOTIFY levelChanged)
  Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
  Q_PROPERTY(bool alwaysOn READ alwaysOn CONSTANT)

 public:
  using FrameCallback = std::function<void(double level, double phase)>;

  static constexpr double frameInterval = 1.0 / 12;
  static constexpr double phaseSpeed = 2.2;  // radians a second of frames
  static constexpr double lowestLevel = 0.15;
  static constexpr double highestLevel = 1.0;
  static constexpr const char* alwaysOnKey = "steam.alwaysOn";

  // Reads "steam.alwaysOn" once, here.
  explicit Steam(const Context& context, QObject* parent = nullptr);
  ~Steam() override;

  double level() const { return level_; }
  double phase() const { return phase_; }
  bool alwaysOn() const { return alwaysOn_; }

  // Replaces the frame callback and calls it at once with the current level and phase.
  void onFrame(FrameCallback callback);
  // Steam at the clamped load, cooling by itself `seconds` after the last rise.
  void rise(double load, double seconds);
  // Steam at the clamped load until cool().
  void hold(double load);
  // Stops the steam and redraws the glass without it; nothing when alwaysOn.
  void cool();

  // A load as a level: 0.15…1, and full steam for a load that is not a number.
  static double clampedLoad(double load);

 signals:
  void levelChanged();
  void phaseChanged();

 private:
  void start();
  void step(double dt);
  void setLevel(double level);

  Clock* clock_;
  double phase_ = 0;
  double level_ = 0;
  bool alwaysOn_ = false;
  FrameCallback onTick_;
  // Declared last so they go first: no tick can reach a half-destroyed Steam.
  Timer timer_;
  Timer settle_;
};
