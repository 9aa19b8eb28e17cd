// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The form of Kelvane, the construction-stage stress check.
//
// - grades.*, section.*: the core (no Qt): the grade tables, the table of the
//   nine numeric inputs (sectionBoxes) and the cracked-section stresses with
//   their verdict.
// - run_input.*: the texts a Run reads, turned into the core's section input,
//   and a Run that computed.
// - kelvane_sheet.*: the calculation sheet of a Run.
// - form1_window.*: the window description (the controls the form reaches, and
//   every control's place, tab order and caption).
// - form1.* (this file): the handlers, and the window's box of each of the
//   nine inputs (inputBoxes in form1.cpp). Run reads every input afresh,
//   computes the section in the core and only then writes the three stresses
//   and the verdict; any failure shows one message, writes nothing and puts
//   the focus on the first input at fault. The two options switch the
//   captions and the flange boxes.
#pragma once

#include "form.h"
#include "form1_window.h"
#include "run_input.h"
#include "sheet_actions.h"

#include <QDateTime>

#include <optional>

class Form1 : public Form, public Form1Controls
{
    Q_OBJECT

public:
    explicit Form1(EndProgram endProgram = quitApplication);

    // What a Run reads: the grade texts, the box texts and the selected kind.
    ScreenInputs screenInputs() const;

    // The calculation sheet's actions: the sheet of the last successful Run.
    SheetActions *sheetActions() const { return sheet_; }

private:
    void Form_Load();
    void optjx_Click();
    void opttx_Click();
    void cmdrun_Click();
    void cmdexit_Click();
    void focusFirstFault(const RunFaults &faults);

    SheetActions *sheet_;
    // The last successful Run and its time, kept for its calculation sheet
    // alone: the handlers read every input afresh.
    std::optional<CheckedRun> sheetRun_;
    QDateTime sheetRunTime_;
};
