#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The desktop's screenshot tool, run once per shot. Every run is independent
// (several may be under way), the caller never waits for one, and each run
// ends exactly once: with captured(), with failedToStart(), or with nothing
// (the user cancelled, the tool failed or left no picture); ended() follows
// in every case. Nothing is ever reported from inside capture().
class CaptureTool : public QObject {
  Q_OBJECT
 public:
  enum class Mode {
    Region,  // the user drags a rectangle
    Window,  // the user clicks a window
    Screen,  // the whole screen, at once
  };
  Q_ENUM(Mode)

  using QObject::QObject;

  // Starts a run and returns at once.
  virtual void capture(Mode mode) = 0;

 signals:
  void captured(const QImage& image);
  // `tool` is the program that was tried, `reason` says why it did not start.
  void failedToStart(const QString& tool, const QString& reason);
  void ended();
};
