#pragma once

#include <QString>

// A module of the program's own (a shared library installed beside it) that
// holds what only one part of the program links, so that a program whose part
// rests never maps it.
namespace ProgramModule {

struct Loaded {
  QFunctionPointer entry = nullptr;  // null when the module cannot be loaded
  QString error;                     // why, when it cannot
};

// Loads the module at `path` once a process, resolves its entry point
// `symbol`, and keeps it loaded: what it made may outlive whoever asked.
// Blocks while the dynamic loader maps it, holding the loader's lock (a
// thread the program starts meanwhile waits): never on the main thread.
Loaded load(const QString& path, const char* symbol);

// The path `fromProgram` leads to from the running program's folder: the same
// in the build tree and in an install. Never taken from the environment.
QString besideProgram(const char* fromProgram);

}  // namespace ProgramModule
