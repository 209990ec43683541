#pragma once

#include <QStringList>

#include <cstdio>
#include <optional>

// The command line, read before the application object exists: --help and
// --version work without a display (making the application object without
// one aborts), and an unknown option is refused.
namespace CommandLine {

// Answers --help, --version and a mistake on `out` or `err`; returns the exit
// status to leave with (0 for help and version, 2 for a mistake), or nothing
// when the program is to run.
std::optional<int> handle(const QStringList& arguments, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace CommandLine
