# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# The fonts of the tests. A test that measures or looks at text runs under a
# fontconfig file of the tests' own (FONTCONFIG_FILE), which names the only
# fonts it sees, so that its result never depends on the machine's fonts. There
# is one file per CJK font of cmake/test-fonts/fonts.txt, each with DejaVu Sans
# as the Latin font, written into the build tree at configure time together
# with a folder of links to its font files and its own font cache:
#   build/<preset>/test-fonts/<set>/fonts.conf
# A check per set (test_fonts_<set>, the fixture fonts_<set> of every test under
# that set) says which package is missing where a font is.
#
#   TEST_FONT_SETS                     every set, the default (wqy) first
#   test_font_family(SET VAR)          the CJK family of a set
#   test_font_file(SET VAR)            the fontconfig file of a set
#   use_test_fonts(TEST SET)           runs a registered test under a set's file
#
# add_project_test(... FONTS SET... | FONTS ALL) registers a QtTest program
# once per set; without FONTS it runs under the default set.

set(test_fonts_table ${CMAKE_CURRENT_LIST_DIR}/test-fonts/fonts.txt)
set(test_fonts_root ${PROJECT_BINARY_DIR}/test-fonts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${test_fonts_table} ${CMAKE_CURRENT_LIST_DIR}/test-fonts/fonts.conf.in)

# Each row: set, package, file, role, family (tab-separated).
file(STRINGS ${test_fonts_table} test_font_rows REGEX "^[^#]")
set(TEST_FONT_SETS "")
set(latin_files "")
foreach(row IN LISTS test_font_rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 0 set)
  list(GET fields 1 package)
  list(GET fields 2 path)
  list(GET fields 3 role)
  list(GET fields 4 family)
  if(role STREQUAL "latin")
    list(APPEND latin_files ${path})
  else()
    list(APPEND TEST_FONT_SETS ${set})
    set(test_font_${set}_family "${family}")
    set(test_font_${set}_package ${package})
    set(test_font_${set}_path ${path})
    set(test_font_${set}_role ${role})
  endif()
endforeach()

foreach(set IN LISTS TEST_FONT_SETS)
  set(TEST_FONT_SET ${set})
  set(TEST_FONT_FAMILY "${test_font_${set}_family}")
  set(TEST_FONT_FILES ${test_fonts_root}/${set}/files)
  set(TEST_FONT_CACHE ${test_fonts_root}/${set}/cache)
  set(TEST_FONT_LEADS "")
  if(test_font_${set}_role STREQUAL "leads")
    string(CONCAT TEST_FONT_LEADS
      "  <!-- Under a Chinese locale ${TEST_FONT_FAMILY} is the default font, for Latin\n"
      "       letters too, as on a machine that has it. -->\n"
      "  <match target=\"pattern\">\n"
      "    <test name=\"lang\" compare=\"contains\"><string>zh</string></test>\n"
      "    <test name=\"family\"><string>sans-serif</string></test>\n"
      "    <edit name=\"family\" mode=\"prepend\"><string>${TEST_FONT_FAMILY}</string></edit>\n"
      "  </match>\n")
  endif()
  file(REMOVE_RECURSE ${TEST_FONT_FILES})
  file(MAKE_DIRECTORY ${TEST_FONT_FILES})
  foreach(path IN LISTS latin_files test_font_${set}_path)
    get_filename_component(name ${path} NAME)
    file(CREATE_LINK ${path} ${TEST_FONT_FILES}/${name} SYMBOLIC)
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/test-fonts/fonts.conf.in
    ${test_fonts_root}/${set}/fonts.conf @ONLY)
endforeach()

function(test_font_family set out)
  set(${out} "${test_font_${set}_family}" PARENT_SCOPE)
endfunction()

function(test_font_file set out)
  set(${out} ${test_fonts_root}/${set}/fonts.conf PARENT_SCOPE)
endfunction()

# The check of a set, registered once where a test first uses the set: its font
# cache written afresh, its fonts there and the default families as its file
# makes them.
function(add_test_fonts_check set)
  get_property(added GLOBAL PROPERTY test_fonts_checked)
  if(set IN_LIST added)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY test_fonts_checked ${set})
  set(leads "DejaVu Sans")
  if(test_font_${set}_role STREQUAL "leads")
    set(leads "${test_font_${set}_family}")
  endif()
  add_test(NAME test_fonts_${set}
    COMMAND ${CMAKE_COMMAND} "-DFAMILY=${test_font_${set}_family}" "-DCHINESE_DEFAULT=${leads}"
      "-DPACKAGE=${test_font_${set}_package}"
      -P ${PROJECT_SOURCE_DIR}/cmake/test-fonts/check.cmake)
  set_tests_properties(test_fonts_${set} PROPERTIES
    ENVIRONMENT FONTCONFIG_FILE=${test_fonts_root}/${set}/fonts.conf
    FIXTURES_SETUP fonts_${set} LABELS "${PROJECT_TEST_LABELS}")
endfunction()

function(use_test_fonts test set)
  if(NOT set IN_LIST TEST_FONT_SETS)
    message(FATAL_ERROR "use_test_fonts(${test}): ${set} is none of ${TEST_FONT_SETS}")
  endif()
  add_test_fonts_check(${set})
  set_property(TEST ${test} APPEND PROPERTY
    ENVIRONMENT FONTCONFIG_FILE=${test_fonts_root}/${set}/fonts.conf)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED fonts_${set})
endfunction()
