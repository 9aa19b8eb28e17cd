// The window of Kelvane: its settings and its controls, as a description.
#pragma once

#include "window_description.h"

#include <span>

extern const WindowSettings form1Window;
std::span<const ControlRow> form1Controls();
