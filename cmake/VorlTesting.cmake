# Helpers that register the three kinds of tests with ctest.
find_package(GTest REQUIRED)
include(GoogleTest)

# Plain unit tests: link the toolkit-free logic only.
function(vorl_add_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vorl_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} NO_PRETTY_VALUES PROPERTIES LABELS unit DISCOVERY_TIMEOUT 30)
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
