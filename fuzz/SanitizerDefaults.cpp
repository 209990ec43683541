// Run by hand, a target fails as it does under ctest: undefined behaviour
// stops it, so libFuzzer keeps the input. The environment still overrides.
extern "C" const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1:suppressions=" ORVIK_SANITIZE_DIR "/ubsan.supp";
}
extern "C" const char* __lsan_default_options() { return "suppressions=" ORVIK_SANITIZE_DIR "/lsan.supp"; }
