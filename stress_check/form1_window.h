// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The window of Kelvane: its settings, the controls its form reaches, and the
// table of all its controls (form1_window.cpp). No handler lives here.
#pragma once

#include "window_description.h"

#include <span>

// The controls that the form's handlers reach, by their names.
struct Form1Controls {
    CommandButton *cmdrun = nullptr;
    CommandButton *cmdexit = nullptr;
    OptionButton *optjx = nullptr;
    OptionButton *opttx = nullptr;
    ComboBox *cbohnt = nullptr;
    Label *lblh = nullptr;
    TextBox *txth = nullptr;
    ComboBox *cbogj = nullptr;
    Label *lblb = nullptr;
    TextBox *txtb = nullptr;
    TextBox *txtagl = nullptr;
    TextBox *txthi = nullptr;
    TextBox *txtagy = nullptr;
    TextBox *txtbi = nullptr;
    TextBox *txtbcl = nullptr;
    TextBox *txtmj = nullptr;
    TextBox *txtbcy = nullptr;
    TextBox *txtysh = nullptr;
    TextBox *txtysgy = nullptr;
    TextBox *txtysgl = nullptr;
    TextBox *txtjg = nullptr;
};

extern const WindowSettings form1Window;
std::span<const ControlRow<Form1Controls>> form1Controls();
