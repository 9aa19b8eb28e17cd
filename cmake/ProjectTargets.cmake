# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# The project's own targets. Each links project_options, so that every file of
# the project compiles with the warnings on and without fused multiply-adds.

# A static library of the project's code, with its folder as the include path
# of whatever links it.
#   add_project_library(NAME SOURCES... [LIBRARIES...])
function(add_project_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LIBRARIES} PRIVATE project_options)
endfunction()

# Files built into a target (qt_add_resources), without their modification
# times (rcc's first format), so that the same source builds the same bytes
# whenever its files were checked out or made: the site's files are named
# after their content, and a rebuild that changed nothing must not make every
# browser fetch the programs again.
#   add_project_resources(TARGET NAME [qt_add_resources' PREFIX, BASE, FILES...])
function(add_project_resources target name)
  qt_add_resources(${target} ${name} ${ARGN} OPTIONS --format-version 1)
endfunction()

# A program of the project.
#   add_project_executable(NAME SOURCES... [LIBRARIES...])
function(add_project_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  qt_add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} project_options)
endfunction()

# A program the user starts: on Windows without a console window and with its
# icon as the program file's resource (WINDOWS_RESOURCE, an .rc file next to
# the sources); in the browser optimised for size (cmake/Web.cmake); elsewhere
# installed with the other programs, the Windows layout being the installer's
# and the web's the site's, and without the compilers' version notes (the
# .comment section), which a package does not ship.
#   add_project_program(NAME SOURCES... [LIBRARIES...] WINDOWS_RESOURCE file.rc)
function(add_project_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WINDOWS_RESOURCE" "SOURCES;LIBRARIES")
  add_project_executable(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES})
  if(WIN32)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    target_sources(${name} PRIVATE ${arg_WINDOWS_RESOURCE})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  elseif(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${WEB_PROGRAM_LINK_OPTIONS})
  else()
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${name}> VERBATIM)
    install(TARGETS ${name})
  endif()
endfunction()

# The labels of the project's tests, so that `ctest -L core` runs one kind:
#   core       the cores, the text helpers and the sheets, without a window (a second)
#   form       the windows and the form layer driven as a user drives them
#   soak       many random or repeated events through a window
#   packaging  the shipped files: images, desktop entries, metadata, packages
set(PROJECT_TEST_LABELS core form soak packaging)

# The fonts a test sees (TestFonts.cmake); Windows and the browser have their own.
if(NOT WIN32 AND NOT EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/TestFonts.cmake)
endif()

# A QtTest program registered with CTest under its LABEL, one of
# PROJECT_TEST_LABELS. It links what it tests (LIBRARIES) and Qt Test;
# ENVIRONMENT is that of the test. With RUNS, the program is registered once
# for each "SUFFIX=VARIABLE=VALUE" entry, as NAME_SUFFIX, with that variable set
# (several: "SUFFIX=A=1,B=2"). It sees only the fonts of the default test font
# set; with FONTS (sets of TestFonts.cmake, or ALL), each run is registered once
# per set, as NAME_SET_SUFFIX (NAME_SET without RUNS), under that set's fonts.
#   add_project_test(NAME LABEL label SOURCES... [LIBRARIES...] [ENVIRONMENT...] [RUNS...]
#                    [FONTS set...|ALL])
function(add_project_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES;ENVIRONMENT;RUNS;FONTS")
  if(NOT arg_LABEL IN_LIST PROJECT_TEST_LABELS)
    message(FATAL_ERROR "add_project_test(${name}): LABEL is one of ${PROJECT_TEST_LABELS}")
  endif()
  add_project_executable(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES} Qt6::Test)
  if(EMSCRIPTEN)
    # Under node the test's exit status is that of its main.
    target_link_options(${name} PRIVATE "SHELL:-s EXIT_RUNTIME=1")
  endif()
  # Each font set: its name's part and the set ("" and the default set without FONTS).
  set(font_runs "")
  if(DEFINED TEST_FONT_SETS)
    list(GET TEST_FONT_SETS 0 font_set)
    set(font_runs "=${font_set}")
    if(arg_FONTS STREQUAL "ALL")
      set(arg_FONTS ${TEST_FONT_SETS})
    endif()
    if(arg_FONTS)
      set(font_runs "")
      foreach(font_set IN LISTS arg_FONTS)
        list(APPEND font_runs "_${font_set}=${font_set}")
      endforeach()
    endif()
  else()
    set(font_runs "=")
  endif()
  foreach(font_run IN LISTS font_runs)
    string(REGEX REPLACE "=.*$" "" font_suffix "${font_run}")
    string(REGEX REPLACE "^[^=]*=" "" font_set "${font_run}")
    set(tests "")
    if(arg_RUNS)
      foreach(run IN LISTS arg_RUNS)
        string(FIND "${run}" "=" at)
        string(SUBSTRING "${run}" 0 ${at} suffix)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${run}" ${after} -1 setting)
        string(REPLACE "," ";" setting "${setting}")
        add_test(NAME ${name}${font_suffix}_${suffix} COMMAND ${name})
        set_tests_properties(${name}${font_suffix}_${suffix} PROPERTIES ENVIRONMENT "${setting}")
        list(APPEND tests ${name}${font_suffix}_${suffix})
      endforeach()
    else()
      add_test(NAME ${name}${font_suffix} COMMAND ${name})
      list(APPEND tests ${name}${font_suffix})
    endif()
    foreach(test IN LISTS tests)
      set_tests_properties(${test} PROPERTIES LABELS ${arg_LABEL})
      if(arg_ENVIRONMENT)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
      endif()
      if(font_set)
        use_test_fonts(${test} ${font_set})
      endif()
    endforeach()
  endforeach()
endfunction()
