// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "grades.h"
#include "kelvane_sheet.h"
#include "message.h"
#include "text_helpers.h"

#include <QIcon>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The message of a failed Run, its title, and the two verdicts.
constexpr struct {
    std::string_view title = "问题提示";
    std::string_view runFailed = "请检查输入的原始数据后再试试";
    std::string_view passed = "通过！";
    std::string_view failed = "未通过！";
} texts;

// The window's box of each of the nine inputs: the one place that joins the
// boxes to the core's inputs (sectionBoxes), which say the rest.
struct InputBox {
    SectionBox input;
    TextBox *Form1Controls::*box;
};
constexpr auto inputBoxes = std::to_array<InputBox>({
    {SectionBox::h, &Form1Controls::txth},
    {SectionBox::b, &Form1Controls::txtb},
    {SectionBox::hi, &Form1Controls::txthi},
    {SectionBox::bi, &Form1Controls::txtbi},
    {SectionBox::agl, &Form1Controls::txtagl},
    {SectionBox::agy, &Form1Controls::txtagy},
    {SectionBox::bcl, &Form1Controls::txtbcl},
    {SectionBox::bcy, &Form1Controls::txtbcy},
    {SectionBox::mj, &Form1Controls::txtmj},
});
static_assert(oneRowForEachInput(inputBoxes, &InputBox::input));

} // namespace

Form1::Form1(EndProgram endProgram)
    : Form(form1Window, std::move(endProgram))
{
    createControls(form1Controls(), static_cast<Form1Controls &>(*this));

    sheet_ = new SheetActions(this, [this]() -> std::optional<CalculationSheet> {
        if (!sheetRun_)
            return std::nullopt;
        return kelvaneSheet(*sheetRun_, sheetRunTime_, screenInputs());
    });
    sheet_->setAvailable(false);

    setWindowIcon(QIcon(QStringLiteral(":/stress_check/kelvane.ico")));

    connect(optjx, &OptionButton::click, this, &Form1::optjx_Click);
    connect(opttx, &OptionButton::click, this, &Form1::opttx_Click);
    connect(cmdrun, &CommandButton::clicked, this, &Form1::cmdrun_Click);
    connect(cmdexit, &CommandButton::clicked, this, &Form1::cmdexit_Click);

    Form_Load();
}

ScreenInputs Form1::screenInputs() const
{
    ScreenInputs screen{
        .concrete = cbohnt->text(),
        .steel = cbogj->text(),
        .boxes = {},
        .kind = optjx->isChecked() ? SectionKind::rectangular
            : opttx->isChecked()   ? SectionKind::tee
                                   : SectionKind::none,
    };
    for (const InputBox &row : inputBoxes)
        screen.boxes[row.input] = (this->*row.box)->text();
    return screen;
}

void Form1::Form_Load()
{
    for (const ConcreteGrade &grade : concreteGrades)
        cbohnt->addEntry(utf8(grade.name), 0);
    for (const SteelGrade &grade : steelGrades)
        cbogj->addEntry(utf8(grade.name), 0);
}

void Form1::optjx_Click()
{
    lblh->setText(QStringLiteral("构件高度(m)"));
    lblb->setText(QStringLiteral("构件宽度(m)"));
    txthi->setVisible(false);
    txtbi->setVisible(false);
}

// The caption calls the first box the rib's height, but the section takes it
// as the whole height, flange included (h0 = h − a); the sheet says so.
void Form1::opttx_Click()
{
    lblh->setText(QStringLiteral("梁肋高度(m)"));
    lblb->setText(QStringLiteral("梁肋宽度(m)"));
    txthi->setVisible(true);
    txtbi->setVisible(true);
}

void Form1::cmdrun_Click()
{
    // Everything is computed before anything is written, so a failure leaves
    // the four outputs as they were.
    const ScreenInputs screen = screenInputs();
    const std::optional<CheckedRun> run = checkSection(screen);
    if (!run) {
        showMessage(utf8(texts.runFailed), utf8(texts.title), MessageIcon::information);
        focusFirstFault(runFaults(screen));
        return;
    }
    const SectionResult &result = run->result;
    // A stress too long for its box (from absurd inputs) is not shown cut,
    // which would understate it, but in exponent form with the digits that
    // fit; the box's tool tip and the sheet give it whole.
    txtysh->setFigure(formatGeneral(result.ysh), shorterGeneralForms(result.ysh));
    txtysgl->setFigure(formatGeneral(result.ysgl), shorterGeneralForms(result.ysgl));
    txtysgy->setFigure(formatGeneral(result.ysgy), shorterGeneralForms(result.ysgy));
    txtjg->setText(utf8(result.passed ? texts.passed : texts.failed));
    sheetRun_ = run;
    sheetRunTime_ = QDateTime::currentDateTime();
    sheet_->setAvailable(true);
}

// The one message does not tell which input is wrong, so the focus goes to the
// first input at fault, its text selected for typing over. Where none is (a
// Run that fails in its arithmetic) or none can take the focus (a hidden
// flange box), the focus stays.
void Form1::focusFirstFault(const RunFaults &faults)
{
    QVector<QWidget *> atFault;
    if (faults.concrete)
        atFault << cbohnt;
    for (const InputBox &row : inputBoxes) {
        if (faults.boxes[row.input])
            atFault << this->*row.box;
    }
    QWidget *focused = focusRules().focusFirstOf(atFault);
    if (focused == cbohnt)
        cbohnt->lineEdit()->selectAll();
    else if (auto *box = qobject_cast<TextBox *>(focused))
        box->selectAll();
}

void Form1::cmdexit_Click()
{
    endProgram();
}
