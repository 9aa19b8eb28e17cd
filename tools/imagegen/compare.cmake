# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# Draws the images afresh into OUT with the generator GEN and checks that each
# committed image under SRC is byte for byte the same.
#
#   cmake -DGEN=<imagegen> -DOUT=<scratch dir> -DSRC=<source root> -P compare.cmake
#
# manifest.txt, beside this script, lists the files the generator writes and
# where each is committed.

foreach(var GEN OUT SRC)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compare.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GEN}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "imagegen failed (${status})")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")
read_image_manifest("${CMAKE_CURRENT_LIST_DIR}/manifest.txt" image)
set(expected ${image_FILES})
list(SORT expected)
file(GLOB drawn RELATIVE "${OUT}" "${OUT}/*")
list(SORT drawn)
if(NOT drawn STREQUAL expected)
  message(FATAL_ERROR "imagegen wrote ${drawn}\nbut tools/imagegen/manifest.txt lists ${expected}; update manifest.txt, the one list of the images, together with the generator.")
endif()

set(stale "")
foreach(name IN LISTS expected)
  set(committed "${image_PATH_${name}}")
  if(NOT EXISTS "${SRC}/${committed}")
    list(APPEND stale "${committed} (missing)")
    continue()
  endif()
  file(SHA256 "${OUT}/${name}" fresh)
  file(SHA256 "${SRC}/${committed}" kept)
  if(NOT fresh STREQUAL kept)
    list(APPEND stale "${committed}")
  endif()
endforeach()

if(stale)
  list(JOIN stale "\n  " listing)
  message(FATAL_ERROR "These committed images differ from what tools/imagegen draws:\n  ${listing}\n"
    "Regenerate them with tools/regen-images and commit the result.")
endif()
list(LENGTH expected count)
message(STATUS "All ${count} images match the generator.")
