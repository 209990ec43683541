#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Qt's own options, taken by the application object later: known here so they
// are not refused, and left out of the help.
void passQtOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "display",
                           "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "style",
                           "stylesheet", "name"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

void write(std::FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  std::fflush(to);
}

}  // namespace

std::optional<int> CommandLine::handle(const QStringList& arguments, std::FILE* out, std::FILE* err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Ten small utilities in one tray icon. Orvik runs in the "
                                                 "system tray; it takes no arguments of its own."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  passQtOptions(parser);
  // The program's name as it was started, for the usage line.
  const QString program = arguments.isEmpty() ? QStringLiteral("orvik") : arguments.first().section(u'/', -1);
  const QString usage = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program);
  if (!parser.parse(arguments)) {
    write(err, parser.errorText() + u'\n' + usage + u'\n');
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    write(err, QCoreApplication::translate("CommandLine", "Orvik takes no arguments: %1")
                       .arg(parser.positionalArguments().join(u' ')) +
                   u'\n' + usage + u'\n');
    return 2;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // The parser names the program only when an application object exists.
    write(out, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
    return 0;
  }
  if (parser.isSet(version)) {
    write(out, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                             QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}
