# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
#
# What the web build (emscripten) changes for every target of the project.

# The section core reports an arithmetic failure with an exception that it
# catches itself, so the project's code is compiled with exceptions, and the
# programs are linked with exception catching on, which Qt turns off for them.
target_compile_options(project_options INTERFACE -fexceptions)
target_link_options(project_options INTERFACE -fexceptions)
get_target_property(qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM qt_link_options
  REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_link_options}")

# The programs are linked without asyncify, which would let a nested event
# loop (QDialog::exec, QMenu::exec) wait for the user while the page goes on,
# at the price of rewriting nearly every function to be put aside and brought
# back: it doubles the code and slows it. Their menus and message boxes open
# without one (common/form/waiting_web.cpp).
set(WEB_PROGRAM_LINK_OPTIONS -Os)
