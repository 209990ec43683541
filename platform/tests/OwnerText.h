#pragma once

#include <QByteArray>

// The text clipboard_owner serves in its "big" and "vanish" modes: lines of
// 79 letters, a different letter each line, so a chunk lost, doubled or out
// of order shows.
inline QByteArray ownerText(qsizetype bytes) {
  QByteArray text(bytes, Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes; ++i) text[i] = i % 80 == 79 ? '\n' : char('a' + (i / 80) % 26);
  return text;
}
