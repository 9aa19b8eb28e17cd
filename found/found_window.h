// The window of found: its settings and its controls, as a description.
#pragma once

#include "window_description.h"

#include <span>

extern const WindowSettings foundWindow;
std::span<const ControlRow> foundControls();
