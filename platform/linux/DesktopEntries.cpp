#include "platform/linux/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace {

QString unescape(QStringView value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i].unicode()) {
      case 's': out += u' '; break;
      case 'n': out += u'\n'; break;
      case 't': out += u'\t'; break;
      case 'r': out += u'\r'; break;
      default: out += value[i]; break;
    }
  }
  return out;
}

struct Parsed {
  QString name;
  QString wmClass;
  QString icon;
  bool hidden = false;
};

// Reads the [Desktop Entry] group only; Name in the user's language when the
// file has it (Name[de_DE], then Name[de], then Name).
Parsed parse(const QString& path, const QStringList& nameKeys) {
  Parsed parsed;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return parsed;
  bool inGroup = false;
  int bestRank = nameKeys.size();
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(u'[')) {
      if (inGroup) break;
      inGroup = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!inGroup || line.startsWith(u'#')) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    const QStringView value = QStringView(line).mid(eq + 1).trimmed();
    if (key == QLatin1String("StartupWMClass")) {
      parsed.wmClass = unescape(value);
    } else if (key == QLatin1String("Icon")) {
      parsed.icon = unescape(value);
    } else if (key == QLatin1String("Hidden")) {
      parsed.hidden = value == QLatin1String("true");
    } else if (const qsizetype rank = nameKeys.indexOf(key); rank >= 0 && rank < bestRank) {
      bestRank = static_cast<int>(rank);
      parsed.name = unescape(value);
    }
  }
  return parsed;
}

QStringList nameKeys() {
  const QString locale = QLocale().name();  // e.g. de_DE
  QStringList keys;
  if (locale != QLatin1String("C")) {
    keys << "Name[" + locale + "]";
    const QString language = locale.section(u'_', 0, 0);
    if (language != locale) keys << "Name[" + language + "]";
  }
  keys << QStringLiteral("Name");
  return keys;
}

}  // namespace

DesktopEntries::DesktopEntries(QStringList folders) : folders_(std::move(folders)) {}

QStringList DesktopEntries::standardFolders() {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty()) home = QDir::homePath() + "/.local/share";
  QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
  QStringList folders{home + "/applications"};
  for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) folders << dir + "/applications";
  return folders;
}

void DesktopEntries::refreshIfStale() {
  // Looked up for every window of a listing: the folders are looked at once a second at most.
  if (scanned_ && sinceChecked_.isValid() && sinceChecked_.elapsed() < checkEveryMs) return;
  sinceChecked_.start();
  // A folder's time moves when an entry is added or removed; then read them all again.
  QList<QDateTime> stamps;
  for (const QString& folder : folders_) stamps << QFileInfo(folder).lastModified();
  if (scanned_ && stamps == stamps_) return;
  scanned_ = true;
  ++scans_;
  stamps_ = stamps;
  byId_.clear();
  found_.clear();
  byWmClass_.clear();
  byFileName_.clear();
  const QStringList keys = nameKeys();
  QSet<QString> seen;
  for (const QString& folder : folders_) {
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QString id = QDir(folder).relativeFilePath(path);
      id.chop(int(sizeof(".desktop")) - 1);
      id.replace(u'/', u'-');
      if (seen.contains(id)) continue;
      seen.insert(id);
      const Parsed parsed = parse(path, keys);
      if (parsed.hidden || parsed.name.isEmpty()) continue;
      const Entry entry{id, parsed.name, parsed.icon};
      byId_.insert(id, entry);
      // The first folder's entry wins.
      const QString wmClass = parsed.wmClass.toLower();
      const QString fileName = it.fileInfo().completeBaseName().toLower();
      if (!wmClass.isEmpty() && !byWmClass_.contains(wmClass)) byWmClass_.insert(wmClass, entry);
      if (!byFileName_.contains(fileName)) byFileName_.insert(fileName, entry);
    }
  }
}

std::optional<DesktopEntries::Entry> DesktopEntries::find(const QString& instance, const QString& className,
                                                          const QString& appId) {
  refreshIfStale();
  // Every listing asks again for the same windows.
  const QString key = instance + u'\n' + className + u'\n' + appId;
  if (auto it = found_.constFind(key); it != found_.cend()) return *it;
  return *found_.insert(key, match(instance, className, appId));
}

std::optional<DesktopEntries::Entry> DesktopEntries::match(const QString& instance, const QString& className,
                                                           const QString& appId) const {
  if (auto it = byId_.constFind(appId); !appId.isEmpty() && it != byId_.cend()) return *it;
  const QString keys[] = {className.toLower(), instance.toLower()};
  for (const QString& key : keys) {
    if (auto it = byWmClass_.constFind(key); !key.isEmpty() && it != byWmClass_.cend()) return *it;
  }
  for (const QString& key : keys) {
    if (auto it = byFileName_.constFind(key); !key.isEmpty() && it != byFileName_.cend()) return *it;
  }
  // Reverse-domain file names (org.example.Editor.desktop) end in the class.
  for (const QString& key : keys) {
    if (key.isEmpty()) continue;
    for (auto it = byFileName_.cbegin(); it != byFileName_.cend(); ++it) {
      if (it.key().endsWith(u'.' + key)) return *it;
    }
  }
  return std::nullopt;
}

std::optional<DesktopEntries::Entry> DesktopEntries::entry(const QString& id) {
  refreshIfStale();
  if (auto it = byId_.constFind(id); it != byId_.cend()) return *it;
  return std::nullopt;
}
