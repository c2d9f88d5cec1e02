find_package(GTest REQUIRED)
include(GoogleTest)

find_sources(support_sources tests/support)
list(FILTER support_sources EXCLUDE REGEX "/test_main\\.cpp$")
add_library(test_support STATIC ${support_sources})
expose_folders(test_support tests)
target_link_libraries(test_support PUBLIC content GTest::gtest)
target_precompile_headers(test_support PRIVATE ${precompiled_headers} <gtest/gtest.h>)

if(MACHINAKA_SANITIZE)
  set_property(SOURCE tests/support/test_main.cpp PROPERTY COMPILE_DEFINITIONS MACHINAKA_SANITIZE)
endif()

function(add_test_program name)
  add_executable(${name} tests/support/test_main.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE test_support)
  target_precompile_headers(${name} REUSE_FROM test_support)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 3600)
endfunction()

find_sources(rule_tests tests)
list(FILTER rule_tests EXCLUDE REGEX "/tests/(support|playthrough)/")
add_test_program(machinaka-tests ${rule_tests})

find_sources(playthroughs tests/playthrough)
add_test_program(machinaka-playthroughs ${playthroughs})

add_program(machinaka-bench FOLDERS bench)
target_link_libraries(machinaka-bench PRIVATE test_support CLI11::CLI11)
