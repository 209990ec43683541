# Shared build helpers for every module.

# orvik_exports(<target> <folder>): the headers under <folder> (a folder of the
# source tree, included as "<folder>/X.h") are what <target> and whatever links
# it may include, and nothing else of the tree: a module sees only the modules
# it depends on. Each target gets an include root of its own in the build tree
# holding a link to its folder.
function(orvik_exports target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# orvik_qml_module(<target> URI <uri> [QML_FILES ...] [SOURCES ...] [RESOURCES ...] [DEPENDENCIES ...])
# QML files live in a folder named after the URI (Orvik/Kit/...); they are served
# at qrc:/qt/qml/<uri as path>/<file name>.
function(orvik_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "QML_FILES;SOURCES;RESOURCES;DEPENDENCIES" ${ARGN})
  string(REPLACE "." "/" uri_path "${ARG_URI}")
  foreach(f IN LISTS ARG_QML_FILES ARG_RESOURCES)
    string(REGEX REPLACE "^${uri_path}/" "" alias "${f}")
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS "${alias}")
  endforeach()
  set(deps)
  if(ARG_DEPENDENCIES)
    set(deps DEPENDENCIES ${ARG_DEPENDENCIES})
  endif()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
    QML_FILES ${ARG_QML_FILES}
    SOURCES ${ARG_SOURCES}
    RESOURCES ${ARG_RESOURCES}
    ${deps})
endfunction()

# Environment every test runs in: no real display unless the test asks for one,
# the cheap renderer, and a private configuration folder so no test touches the user's.
function(orvik_test_environment test)
  cmake_parse_arguments(ARG "DESKTOP" "" "" ${ARGN})
  set(env
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/${test}/config"
    "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/${test}/data"
    "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-home/${test}/cache"
    "QT_QUICK_BACKEND=software"
    "QT_QUICK_CONTROLS_STYLE=Basic"
    # A critical message (a view that does not load) fails the test.
    "QT_FATAL_CRITICALS=1"
    "ORVIK_BUILD_DIR=${CMAKE_BINARY_DIR}"
    "ORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_DESKTOP)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
  if(ARG_DESKTOP)
    # One desktop for all: tests that dock icons or take focus must not overlap.
    set_property(TEST ${test} APPEND PROPERTY LABELS desktop)
    set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK desktop)
  endif()
endfunction()

# orvik_add_test(<name> SOURCES ... LIBS ... [DESKTOP])
# A Qt Test executable; DESKTOP runs it against the real headless desktop.
function(orvik_add_test name)
  cmake_parse_arguments(ARG "DESKTOP" "" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_DESKTOP)
    orvik_test_environment(${name} DESKTOP)
  else()
    orvik_test_environment(${name})
  endif()
endfunction()

# orvik_add_qml_test(<name> DIR <folder of tst_*.qml> SOURCES <setup.cpp> LIBS ...
#                    [SCREENSHOTS <TestCase::function> ...])
# A Qt Quick Test run offscreen on the software renderer. The functions named
# under SCREENSHOTS only take pictures for people: they skip in the run that
# asserts behaviour and run in a test of their own, labelled "screenshots".
function(orvik_add_qml_test name)
  cmake_parse_arguments(ARG "" "DIR" "SOURCES;LIBS;SCREENSHOTS" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Quick Qt6::Qml ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_DIR}")
  add_test(NAME ${name} COMMAND ${name} -input ${ARG_DIR})
  orvik_test_environment(${name})
  if(ARG_SCREENSHOTS)
    add_test(NAME ${name}_screenshots COMMAND ${name} -input ${ARG_DIR} ${ARG_SCREENSHOTS})
    orvik_test_environment(${name}_screenshots)
    set_property(TEST ${name}_screenshots APPEND PROPERTY ENVIRONMENT "ORVIK_SCREENSHOTS=1")
    set_property(TEST ${name}_screenshots APPEND PROPERTY LABELS screenshots)
  endif()
endfunction()
