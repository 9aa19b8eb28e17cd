// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The form of found, the bearing-capacity calculator.
//
// - bearing_model.*: the core (no Qt): BearingInputs, the design-code and
//   soil-class tables, the limited width and the evaluation of f.
// - found_window.*: the window description (the controls the form reaches, and
//   every control's place, tab order, caption and list).
// - found_sheet.*: the calculation sheet, made from the stored inputs.
// - found_form.* (this file): the handlers. An event travels from the control
//   (Click, Change, or Validate raised by FocusRules before the focus leaves)
//   to its handler, which reads the control's text, stores the value in
//   BearingInputs and runs Calculate, which limits the width, evaluates f and
//   writes the box `f`.
#pragma once

#include "bearing_model.h"
#include "form.h"
#include "found_sheet.h"
#include "found_window.h"
#include "sheet_actions.h"

#include <string_view>

// The text of `f` for the design value: its figure with one decimal in the
// user's locale, or, for a value beyond the double range, a short note that it
// is out of range. Where the figure is too wide for the box, the box shows a
// shorter form of it (TextBox::setFigure).
QString designValueText(double value);

class FoundForm : public Form, public FoundControls
{
    Q_OBJECT

public:
    explicit FoundForm(EndProgram endProgram = quitApplication);

    // The box `depth`, not QPaintDevice::depth().
    using FoundControls::depth;

    const BearingInputs &inputs() const { return inputs_; }

    // The calculation sheet's actions, and what the sheet is made from now.
    SheetActions *sheetActions() const { return sheet_; }
    FoundSheetInputs sheetInputs() const;

private:
    void Form_Load();
    void SelCode_Click();
    void SelSubsoil_Click();
    void dwidth_Click();
    void dwidth_Validate(bool &cancel);
    void depth_Click();
    void depth_Validate(bool &cancel);
    void fk_Click();
    void fk_Change();
    void unitr_Validate(bool &cancel);
    void unitr0_Validate(bool &cancel);
    void exit_Click();
    void return_Click();

    void Calculate();
    void showNotes();
    int selectedCode() const;
    int selectedSoilClass() const;
    void showCoefficients(const SoilCoefficients &coefficients);
    // The Validate of a unit weight (unit_weight.h).
    void validateUnitWeight(const TextBox *box, double bound, std::string_view message,
                            double &stored, bool &cancel);
    static void tell(std::string_view message);

    BearingInputs inputs_;
    SheetActions *sheet_;
};
