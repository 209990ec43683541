#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The desktop's screenshot tool, run once per shot. Every run is independent
// (several may be under way), the caller never waits for one, and each run
// ends exactly once: with captured(), with failedToStart(), with
// failedToRead() (the tool left something that is not a picture that can be
// held), or with nothing (the user cancelled, the tool failed or left no
// file); ended() follows in every case. Nothing is ever reported from inside
// capture().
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
  // `reason` says what is wrong with what the tool left.
  void failedToRead(const QString& reason);
  void ended();
};
