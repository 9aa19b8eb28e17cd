// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "found_form.h"

#include "message.h"
#include "text_helpers.h"
#include "unit_weight.h"

#include <QIcon>

#include <cmath>
#include <optional>

namespace {

// Every message the form shows, all under one title.
constexpr struct {
    std::string_view title = "提示";
    std::string_view noCode = "请选择一种规范！";
    std::string_view noSoilClass = "请选择基础持力层！";
    std::string_view width = "基础宽应为数值且大于0！";
    std::string_view depth = "基础埋深应为数值且大于最小埋深！";
    std::string_view gamma = "IQ=20，需要补点智慧哟！";
    std::string_view gamma0 = "要求一个>10的数！";
} messages;

// What a box's tool tip and accessible description say where the program
// takes its text otherwise than it reads; the window itself shows none of it.
constexpr struct {
    std::string_view fkCountsAsZero = "不是数值，按 0 计";
    std::string_view widthTakenAs = "按 %1 m 计算";
    std::string_view depthBelowD0 = "小于最小埋深 d0";
} notes;

} // namespace

FoundForm::FoundForm(EndProgram endProgram)
    : Form(foundWindow, std::move(endProgram))
{
    createControls(foundControls(), static_cast<FoundControls &>(*this));

    // Asking for the sheet is like leaving the focused control: its Validate
    // runs first, and a rejected text makes no sheet.
    sheet_ = new SheetActions(this, [this]() -> std::optional<CalculationSheet> {
        if (!focusRules().validateFocused())
            return std::nullopt;
        return foundSheet(sheetInputs(), QDateTime::currentDateTime());
    });

    setWindowIcon(QIcon(QStringLiteral(":/found/found.ico")));
    Picture1->setImage(QImage(QStringLiteral(":/found/flower.bmp")));

    connect(SelCode, &ComboBox::click, this, &FoundForm::SelCode_Click);
    connect(SelSubsoil, &ComboBox::click, this, &FoundForm::SelSubsoil_Click);
    connect(dwidth, &ComboBox::click, this, &FoundForm::dwidth_Click);
    focusRules().setValidator(dwidth, [this](bool &cancel) { dwidth_Validate(cancel); });
    connect(depth, &ComboBox::click, this, &FoundForm::depth_Click);
    focusRules().setValidator(depth, [this](bool &cancel) { depth_Validate(cancel); });
    connect(fk, &ComboBox::click, this, &FoundForm::fk_Click);
    connect(fk, &ComboBox::change, this, &FoundForm::fk_Change);
    focusRules().setValidator(unitr, [this](bool &cancel) { unitr_Validate(cancel); });
    focusRules().setValidator(unitr0, [this](bool &cancel) { unitr0_Validate(cancel); });
    connect(exit, &CommandButton::clicked, this, &FoundForm::exit_Click);
    connect(return_, &CommandButton::clicked, this, &FoundForm::return_Click);

    Form_Load();
}

void FoundForm::tell(std::string_view message)
{
    showMessage(utf8(message), utf8(messages.title), MessageIcon::none);
}

int FoundForm::selectedCode() const
{
    const int index = SelCode->listIndex();
    return index < 0 ? 0 : SelCode->itemDataAt(index);
}

int FoundForm::selectedSoilClass() const
{
    const int index = SelSubsoil->listIndex();
    return index < 0 ? 0 : SelSubsoil->itemDataAt(index);
}

FoundSheetInputs FoundForm::sheetInputs() const
{
    return {inputs_,        selectedCode(), selectedSoilClass(),
            dwidth->text(), depth->text(),  fk->text()};
}

void FoundForm::showCoefficients(const SoilCoefficients &coefficients)
{
    altab->setText(utf8(coefficients.etaBText));
    altad->setText(utf8(coefficients.etaDText));
}

void FoundForm::Calculate()
{
    inputs_.b = limitedWidth(inputs_.b);
    const double value = designValue(inputs_);
    f->setFigure(designValueText(value), shorterFixedForms(value, 1));
    showNotes();
}

// The boxes whose text the figure takes otherwise than it reads say so: fk's
// text that is no number counts as 0, a width beyond 3 to 6 m counts as the
// nearer limit, and a depth stored before a change of code may lie below the
// new code's d0 until the depth is entered again.
void FoundForm::showNotes()
{
    fk->setNote(isNumericText(fk->text()) ? QString() : utf8(notes.fkCountsAsZero));
    const QString width = dwidth->text();
    const double typed = isNumericText(width) ? toNumber(width) : inputs_.b;
    dwidth->setNote(limitedWidth(typed) == typed
                        ? QString()
                        : utf8(notes.widthTakenAs).arg(formatSheetNumber(limitedWidth(typed))));
    depth->setNote(inputs_.d < inputs_.d0 ? utf8(notes.depthBelowD0) : QString());
}

// Only a value beyond the double range is out of range: a figure too wide for
// the box (from 10,000.0 in the wider Latin fonts) keeps its magnitude in a
// shorter form, the figure itself in the box's tool tip.
QString designValueText(double value)
{
    return std::isfinite(value) ? formatFixed(value, 1) : utf8("超范围");
}

void FoundForm::Form_Load()
{
    if (SelCode->listIndex() == -1)
        SelCode->setListIndex(0);
    if (SelSubsoil->listIndex() == -1)
        SelSubsoil->setListIndex(0);
    showCoefficients(noSoilClass);
    inputs_ = defaultInputs();
    // Not Calculate, which would limit the stored width to 3 before any input:
    // b stays 2.0 until the first Calculate, and f shows what that would give.
    f->setText(formatFixed(startingDesignValue(), 1));
    showNotes();
}

void FoundForm::SelCode_Click()
{
    if (const DesignCode *code = findDesignCode(selectedCode())) {
        CurrFomul->setText(utf8(code->formulaText));
        inputs_.d0 = code->d0;
    } else {
        tell(messages.noCode);
    }
    showCoefficients(noSoilClass);
    inputs_.etaB = noSoilClass.etaB;
    inputs_.etaD = noSoilClass.etaD;
    SelSubsoil->setText(utf8(soilPrompt));
    Calculate();
}

void FoundForm::SelSubsoil_Click()
{
    const int code = selectedCode();
    if (findDesignCode(code)) {
        if (const SoilCoefficients *row = findSoilCoefficients(code, selectedSoilClass())) {
            showCoefficients(*row);
            inputs_.etaB = row->etaB;
            inputs_.etaD = row->etaD;
        } else {
            tell(messages.noSoilClass);
        }
    } else {
        // A class holds only under a code: picked while none is selected it
        // changes nothing, and says so, or the class on show and f would
        // disagree without a word.
        tell(messages.noCode);
    }
    Calculate();
}

void FoundForm::dwidth_Click()
{
    inputs_.b = toNumber(dwidth->text());
    Calculate();
}

void FoundForm::dwidth_Validate(bool &cancel)
{
    const QString typed = dwidth->text();
    if (!isNumericText(typed)) {
        cancel = true;
        tell(messages.width);
    } else {
        inputs_.b = toNumber(typed);
    }
    Calculate();
}

// A depth picked from the list below d0 (1.0 under code 2) is raised to d0,
// where a typed one is refused (depth_Validate): the list is fixed and serves
// both codes, so a pick is taken as "as shallow as the code allows"; a typed
// depth is the user's own figure, and one below d0 is a slip to mend.
void FoundForm::depth_Click()
{
    inputs_.d = toNumber(depth->text());
    if (inputs_.d < inputs_.d0)
        inputs_.d = inputs_.d0;
    Calculate();
}

void FoundForm::depth_Validate(bool &cancel)
{
    const QString typed = depth->text();
    if (!isNumericText(typed) || toNumber(typed) < inputs_.d0) {
        cancel = true;
        tell(messages.depth);
    } else {
        inputs_.d = toNumber(typed);
    }
    Calculate();
}

void FoundForm::fk_Click()
{
    inputs_.fk = toNumber(fk->text());
    Calculate();
}

void FoundForm::fk_Change()
{
    const QString typed = fk->text();
    inputs_.fk = isNumericText(typed) ? toNumber(typed) : 0;
    Calculate();
}

void FoundForm::unitr_Validate(bool &cancel)
{
    validateUnitWeight(unitr, 0, messages.gamma, inputs_.gamma, cancel);
}

void FoundForm::unitr0_Validate(bool &cancel)
{
    validateUnitWeight(unitr0, 10, messages.gamma0, inputs_.gamma0, cancel);
}

void FoundForm::validateUnitWeight(const TextBox *box, double bound, std::string_view message,
                                   double &stored, bool &cancel)
{
    const std::optional<double> accepted = acceptedUnitWeight(box->text(), bound);
    if (!accepted) {
        cancel = true;
        tell(message);
        return;
    }
    stored = *accepted;
    Calculate();
}

// Two ways out, as the window has always had them: 退出 unloads the window,
// as its close box does, and the program ends with its only window; 返回 ends
// the program at once, without unloading the window first. Both end the
// program, but only 退出 goes through the window's close.
void FoundForm::exit_Click()
{
    close();
}

void FoundForm::return_Click()
{
    endProgram();
}
