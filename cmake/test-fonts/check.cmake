# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# The check of one test font set, run under its fontconfig file: writes the
# set's font cache afresh (a font installed after the build was configured is
# found), then fails, naming the package, unless fontconfig finds the set's CJK
# font, and unless the default font of a Chinese and of a non-Chinese locale
# are those the file makes them (CHINESE_DEFAULT, DejaVu Sans).
#   cmake -DFAMILY=... -DCHINESE_DEFAULT=... -DPACKAGE=... -P check.cmake
cmake_minimum_required(VERSION 3.25)
# Forced, the cache is written again whatever its time stamps say; fontconfig
# replaces a cache file whole, so that checks run side by side (several ctest
# runs at once) and the tests reading it meanwhile see one cache or the other.
execute_process(COMMAND fc-cache --force RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fc-cache (Debian's fontconfig) failed: ${status} ${error}")
endif()
execute_process(COMMAND fc-list --format "%{family}\n" OUTPUT_VARIABLE families)
string(REPLACE "," "\n" families "${families}")
string(REPLACE "\n" ";" families "${families}")
foreach(family IN ITEMS "DejaVu Sans" "${FAMILY}")
  if(NOT family IN_LIST families)
    message(FATAL_ERROR "The tests' font ${family} is missing: tools/setup test installs it "
      "(the Debian package ${PACKAGE}). Found only: ${families}")
  endif()
endforeach()
foreach(locale IN ITEMS "zh-cn=${CHINESE_DEFAULT}" "en=DejaVu Sans")
  string(REGEX MATCH "^[^=]*" lang "${locale}")
  string(REGEX REPLACE "^[^=]*=" "" expected "${locale}")
  execute_process(COMMAND fc-match --format "%{family[0]}" "sans-serif:lang=${lang}"
    OUTPUT_VARIABLE default)
  if(NOT default STREQUAL expected)
    message(FATAL_ERROR "Under the language ${lang} the default font is ${default}, not ${expected}")
  endif()
endforeach()
