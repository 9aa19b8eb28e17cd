# Draws the images afresh into OUT with the generator GEN and checks that each
# committed image under SRC is byte for byte the same.
#
#   cmake -DGEN=<imagegen> -DOUT=<scratch dir> -DSRC=<source root> -P compare.cmake
#
# The kelvane images belong to stress_check/images, all others to found/images.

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

set(expected flower.bmp found.ico kelvane.ico)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected found-${size}.png kelvane-${size}.png)
endforeach()
list(SORT expected)
file(GLOB drawn RELATIVE "${OUT}" "${OUT}/*")
list(SORT drawn)
if(NOT drawn STREQUAL expected)
  message(FATAL_ERROR "imagegen wrote ${drawn}\nbut this check knows ${expected}; update compare.cmake and tools/regen-images together with the generator.")
endif()

set(stale "")
foreach(name IN LISTS expected)
  if(name MATCHES "^kelvane")
    set(committed "stress_check/images/${name}")
  else()
    set(committed "found/images/${name}")
  endif()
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
