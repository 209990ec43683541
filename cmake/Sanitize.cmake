# Instrumented builds, each in a build folder of its own:
#   -DORVIK_SANITIZE=ON  the whole project with AddressSanitizer, LeakSanitizer
#                        and UndefinedBehaviorSanitizer (build-sanitize/)
#   -DORVIK_FUZZ=ON      the same, plus libFuzzer's coverage, and the fuzz
#                        targets; clang only (build-fuzz/)
# Qt and the other system libraries stay the distribution's, uninstrumented.
option(ORVIK_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVIK_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)

if(NOT ORVIK_SANITIZE AND NOT ORVIK_FUZZ)
  return()
endif()

# An address error stops at once; undefined behaviour stays recoverable so that
# its suppressions apply, and halt_on_error (below) still makes it fatal.
set(orvik_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=address -fno-omit-frame-pointer)
add_compile_options(${orvik_sanitizers})
add_link_options(${orvik_sanitizers})

if(ORVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVIK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++-14)")
  endif()
  # Coverage for libFuzzer in every object; only the targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every ctest run in this build folder reads the runtime options from here, so
# a test run by hand fails on a report just as in scripts/test.
set(orvik_sanitize_dir ${PROJECT_SOURCE_DIR}/sanitize)
string(CONCAT orvik_environment
  "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:abort_on_error=0:print_suppressions=0\")\n"
  "set(ENV{LSAN_OPTIONS} \"suppressions=${orvik_sanitize_dir}/lsan.supp:print_suppressions=0\")\n"
  "set(ENV{UBSAN_OPTIONS} \"halt_on_error=1:print_stacktrace=1:suppressions=${orvik_sanitize_dir}/ubsan.supp\")\n")
if(ORVIK_SANITIZE)
  # Plain, not instrumented: it is preloaded into uninstrumented programs too.
  add_library(orvik_keep_loaded SHARED ${orvik_sanitize_dir}/KeepLoaded.cpp)
  set_target_properties(orvik_keep_loaded PROPERTIES AUTOMOC OFF)
  target_compile_options(orvik_keep_loaded PRIVATE -fno-sanitize=all)
  target_link_options(orvik_keep_loaded PRIVATE -fno-sanitize=all)
  string(APPEND orvik_environment "set(ENV{LD_PRELOAD} \"$<TARGET_FILE:orvik_keep_loaded>\")\n")
endif()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake CONTENT "${orvik_environment}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake)
