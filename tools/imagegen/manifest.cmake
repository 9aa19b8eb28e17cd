# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# Reads the image manifest (manifest.txt beside this file): blank lines and
# lines starting with # aside, each line is FILE COMMITTED_PATH.
#
#   read_image_manifest(<manifest> <prefix>)
#
# sets <prefix>_FILES to the files the generator writes, in the manifest's
# order, and <prefix>_PATH_<file> to the committed path of each, relative to
# the source root.
function(read_image_manifest manifest prefix)
  file(STRINGS "${manifest}" lines)
  set(files "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]*$")
      message(FATAL_ERROR "${manifest}: a line needs FILE COMMITTED_PATH, not \"${line}\"")
    endif()
    list(APPEND files "${CMAKE_MATCH_1}")
    set(${prefix}_PATH_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_FILES "${files}" PARENT_SCOPE)
endfunction()
