# Helpers that register the three kinds of tests with ctest.
if(WIN32)
  # Debian's GoogleTest sources, built with the cross compiler.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Registers the tests of a GoogleTest binary. A cross build cannot run the binary at build time to
# list its tests, and each start under Wine costs a good fraction of a second, so there the whole
# binary is one ctest test (its output names each failing case).
function(vorl_register_gtests name label)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${label} ${ARGN})
  else()
    gtest_discover_tests(${name} NO_PRETTY_VALUES PROPERTIES LABELS ${label} ${ARGN} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()

# Plain unit tests: link the toolkit-free logic only.
function(vorl_add_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vorl_core GTest::gtest GTest::gtest_main)
  vorl_register_gtests(${name} unit)
endfunction()

# Widget tests: run under Qt's offscreen platform with a QApplication made by tests/widget_main.cpp.
function(vorl_add_widget_test name)
  add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/qt/widget_main.cpp)
  target_link_libraries(${name} PRIVATE vorl_qt GTest::gtest)
  gtest_discover_tests(${name} NO_PRETTY_VALUES
    PROPERTIES LABELS widget ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2"
    DISCOVERY_TIMEOUT 30)
endfunction()

# End-to-end tests: a bash script that drives the real program under an Xvfb of its own.
function(vorl_add_e2e_test name script)
  add_test(NAME ${name} COMMAND bash ${script})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 120
    ENVIRONMENT "VORL_BIN=$<TARGET_FILE:vorl>;VORL_SOURCE_DIR=${PROJECT_SOURCE_DIR};VORL_HELPER_DIR=${PROJECT_BINARY_DIR}/tests/e2e")
endfunction()
