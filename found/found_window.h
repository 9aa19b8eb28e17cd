// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The window of found: its settings, the controls its form reaches, and the
// table of all its controls (found_window.cpp). No handler lives here.
#pragma once

#include "window_description.h"

#include <array>
#include <span>
#include <string_view>

// The prompt SelSubsoil shows while no soil class is chosen.
inline constexpr std::string_view soilPrompt = "选择基础持力层";

// The controls that the form's handlers and set-up reach, by their names.
struct FoundControls {
    PictureBox *Picture1 = nullptr;
    ComboBox *SelCode = nullptr;
    Label *CurrFomul = nullptr;
    CommandButton *return_ = nullptr;
    CommandButton *exit = nullptr;
    ComboBox *SelSubsoil = nullptr;
    std::array<Label *, 6> Label1{};
    ComboBox *dwidth = nullptr;
    TextBox *unitr = nullptr;
    Label *altab = nullptr;
    Label *altad = nullptr;
    ComboBox *depth = nullptr;
    TextBox *unitr0 = nullptr;
    ComboBox *fk = nullptr;
    TextBox *f = nullptr;
};

extern const WindowSettings foundWindow;
std::span<const ControlRow<FoundControls>> foundControls();
