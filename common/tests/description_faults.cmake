# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# Builds each faulty window description (description_faults.cpp with FAULT set)
# and checks that the build stops, with the compiler naming the fault:
#
#   cmake -DBUILD_DIR=<build tree> -P description_faults.cmake
set(faults
  "1|constraints not satisfied|a member whose type is no control class"
  "2|no matching function for call to|a control array bound without an index"
  "3|no matching function for call to|an index beyond the control array"
  "4|a container must be a frame|a container that is no frame")
foreach(fault IN LISTS faults)
  string(REPLACE "|" ";" parts "${fault}")
  list(GET parts 0 number)
  list(GET parts 1 expected)
  list(GET parts 2 what)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target description_fault_${number}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    message(FATAL_ERROR "A window description with ${what} compiled.")
  endif()
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "A window description with ${what} did not compile, but not for that "
      "reason (expected \"${expected}\"):\n${output}")
  endif()
  message(STATUS "${what}: does not compile")
endforeach()
