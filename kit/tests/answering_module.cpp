#include <QtGlobal>

// A module that loads and has one entry, for the module loader's test.
extern "C" Q_DECL_EXPORT int orvik_test_answer() { return 42; }
