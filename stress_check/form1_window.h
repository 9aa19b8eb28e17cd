// The window of Kelvane: its settings and its controls, as a description.
#pragma once

#include "window_description.h"

#include <span>

extern const WindowSpec form1Window;
std::span<const ControlSpec> form1Controls();
