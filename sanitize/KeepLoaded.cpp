// Preloaded into every process of the sanitized test run: a library stays
// mapped until exit. The Mesa driver is unloaded with the X connection, before
// the leak check; what its globals still held then reads as leaked from
// "<unknown module>", which LeakSanitizer in clang 14 can neither name nor
// suppress. Kept mapped, its globals still reach that memory.
extern "C" int dlclose(void*) { return 0; }
