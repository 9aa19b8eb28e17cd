# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# The build's identity, for the head of every calculation sheet and for the
# verification record: the commit the sources are at, with its date, and
# whether the tree differs from it. Run at every build (cmake -P), it rewrites
# OUTPUT only when the identity changed, so that nothing is rebuilt for it
# otherwise.
#   cmake -DSOURCE=<the source folder> -DOUTPUT=<header> -P build_identity.cmake
find_program(GIT git)
set(identity "未知（构建时没有 Git 仓库）")
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed)
    execute_process(COMMAND ${GIT} -C ${SOURCE} log -1 --format=%cs HEAD
      OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # Any change to the tree the commit does not hold, a file not yet added
    # included (the build folder is ignored).
    execute_process(COMMAND ${GIT} -C ${SOURCE} status --porcelain
      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(identity "提交 ${commit}，${date}")
    if(changes)
      string(APPEND identity "，含未提交的修改")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
  "// Written by cmake/build_identity.cmake at build time.\n#define BUILD_IDENTITY \"${identity}\"\n"
  @ONLY)
