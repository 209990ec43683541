#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// A small file with its folders, for the tests of backends that read or move files.
inline void writeFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}
