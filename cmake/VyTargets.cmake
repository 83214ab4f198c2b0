# Small helpers so that every folder declares its library and tests the same way.

# vy_library(<name> SOURCES ... [DEPS ...] [QT Core Gui Widgets])
# Creates the static library vy_<name> with src/ as its include root.
function(vy_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;QT" ${ARGN})
  add_library(vy_${name} STATIC ${A_SOURCES})
  target_include_directories(vy_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(q IN LISTS A_QT)
    target_link_libraries(vy_${name} PUBLIC Qt6::${q})
  endforeach()
  if(A_QT)
    set_target_properties(vy_${name} PROPERTIES AUTOMOC ON)
  endif()
  if(A_DEPS)
    target_link_libraries(vy_${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# No test reaches beyond this machine: the program's built-in addresses (the
# climate repository among them) would, so every test runs with a proxy on a
# loopback port where nobody listens for any host but this machine's, and a
# stray outside request fails at once. libcurl reads these variables.
set(VY_TEST_NET_ENV
  "http_proxy=http://127.0.0.1:1;https_proxy=http://127.0.0.1:1;ftp_proxy=http://127.0.0.1:1;all_proxy=http://127.0.0.1:1;no_proxy=127.0.0.1,localhost,::1")

# vy_test(<name> SOURCES ... DEPS ... [QTMAIN])
# A GoogleTest program test_<name>; QTMAIN gives it a main that creates a
# QApplication (offscreen) for widget tests, otherwise gtest_main is used.
function(vy_test name)
  cmake_parse_arguments(A "QTMAIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${A_SOURCES})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(A_QTMAIN)
    target_link_libraries(test_${name} PRIVATE vy_testmain_qt)
  else()
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(test_${name} PRIVATE GTest::gtest GTest::gmock ${A_DEPS})
  set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  # Qt and fontconfig keep process-lifetime caches that LeakSanitizer reports;
  # leak checking stays on for the engine tests.
  if(A_QTMAIN)
    set(asan "ASAN_OPTIONS=detect_leaks=0")
  else()
    set(asan "ASAN_OPTIONS=detect_leaks=1")
  endif()
  # The environment goes in front of the command through env(1): a list handed
  # to gtest_discover_tests as ENVIRONMENT loses all but its first item.
  set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;QT_QPA_PLATFORM=offscreen;VYGRAF_DATA=${PROJECT_SOURCE_DIR}/data;${asan};UBSAN_OPTIONS=print_stacktrace=1;${VY_TEST_NET_ENV}")
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every direct sub-folder of the current folder that has a CMakeLists.txt,
# so that a new folder needs no edit of its parent.
function(vy_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    # The fuzz build takes the engines only, never their windows.
    if(VY_FUZZ AND child STREQUAL "ui")
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
