#pragma once

#include <QImage>
#include <QStringList>

#include <atomic>
#include <functional>

// What the text recogniser's module (orvik-recogniser.so) offers the program:
// Tesseract and leptonica are linked there alone, so a program whose
// screenshot tool rests never loads them. Nothing of Qt's object model
// crosses: only Qt's values, with the one Qt both sides link. Safe to use on
// several threads at once; kept until the last reading with it has ended.
class TextReading {
 public:
  // Hands a job to another thread that is free; the job returns at once when
  // the shot it helps with has no line left to read.
  using Share = std::function<void(std::function<void()>)>;

  virtual ~TextReading() = default;

  // Run first on every thread, at the start of each job that reads.
  virtual void settleThread() = 0;
  // Loads an engine and keeps it for the next shot, so that shot need not wait.
  virtual void warmUp() = 0;
  // The lines of `shot` in reading order (none when no text is found, the
  // English model cannot be loaded, or `cancel` turns true), read on this
  // thread and on whichever thread takes the job given to `share`.
  // `cancel` and this reading must outlive that job.
  virtual QStringList read(const QImage& shot, const std::atomic<bool>& cancel, const Share& share) = 0;
};

// The module's one entry point: a new reading, owned by the caller.
using MakeTextReading = TextReading* (*)();
inline constexpr char makeTextReadingSymbol[] = "orvik_make_text_reading";
