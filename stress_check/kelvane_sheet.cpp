// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "kelvane_sheet.h"

#include "text_helpers.h"

#include <array>
#include <cstddef>

namespace {

// An input or a table value: the shortest text that reads back.
QString number(double value)
{
    return formatSheetNumber(value);
}

// A figure the sheet derives: six significant digits.
QString figure(double value)
{
    return formatSheetNumber(value, 6);
}

// A stress as the window shows it, without the blank the window writes
// before a value that is not negative, and written as every number on the
// sheet is.
QString stress(double value)
{
    return number(value) + utf8(" kPa");
}

// What a box's text says beyond its number: the text as typed (quoted on one
// short line) where more than the number stands in it, and an empty box that
// reads 0.
QString asTyped(const QString &text)
{
    if (text.isEmpty())
        return utf8("未填，按 0 计");
    const std::optional<LeadingNumber> read = readLeadingNumber(text);
    if (read && read->found && text.mid(read->end).trimmed().isEmpty())
        return {};
    return utf8("输入“%1”，读作 %2").arg(quotedInput(text), number(read ? read->value : 0.0));
}

// How the sheet names each of the nine inputs, where a T-section's name
// differs, and whether it is the load rather than part of the section.
struct InputItem {
    SectionBox input;
    const char *item;
    const char *teeItem;
    bool load;
};
// The window calls a T-section's h the rib's height; h0 = h − a takes it as
// the height of the whole section, flange included, and so does the sheet.
constexpr auto inputItems = std::to_array<InputItem>({
    {SectionBox::h, "构件高度 h", "截面高度 h（含翼缘）", false},
    {SectionBox::b, "构件宽度 b", "梁肋宽度 b", false},
    {SectionBox::hi, "翼缘高度 h'f", nullptr, false},
    {SectionBox::bi, "翼缘宽度 b'f", nullptr, false},
    {SectionBox::agl, "受拉钢筋面积 As", nullptr, false},
    {SectionBox::agy, "受压钢筋面积 A's", nullptr, false},
    {SectionBox::bcl, "受拉保护层厚 a", nullptr, false},
    {SectionBox::bcy, "受压保护层厚 a'", nullptr, false},
    {SectionBox::mj, "最大弯矩 M", nullptr, true},
});
static_assert(oneRowForEachInput(inputItems, &InputItem::input));

// The rows of the inputs the Run's section kind uses, of the section's or of
// the load: each value as typed and, where its unit is converted, as computed.
QList<SheetRow> inputRows(const CheckedRun &run, bool load)
{
    const SectionKind kind = run.screen.kind;
    QList<SheetRow> rows;
    for (std::size_t i = 0; i < sectionBoxes.size(); ++i) {
        const SectionBoxRule &rule = sectionBoxes[i];
        const InputItem &item = inputItems[i];
        if (item.load != load || !rule.usedBy(kind))
            continue;
        const char *name = kind == SectionKind::tee && item.teeItem ? item.teeItem : item.item;
        QString value = number(run.typed[rule.box]) + QLatin1Char(' ') + utf8(rule.typedUnit);
        if (rule.typedUnit != rule.unit)
            value
                += utf8(" = ") + number(run.input.*rule.field) + QLatin1Char(' ') + utf8(rule.unit);
        rows << SheetRow{utf8(name), value, asTyped(run.screen.boxes[rule.box])};
    }
    return rows;
}

// A formula as a calculation book writes it: the formula, the numbers put in
// and the value. On one line where it is short; otherwise the numbers and the
// value go on a second line that begins with "=", so that no line is broken.
QList<SheetRow> formulaRows(const QString &item, const QString &formula, const QString &substituted,
                            const QString &value, const QString &remark = {})
{
    const QString line = formula + utf8(" = ") + substituted + utf8(" = ") + value;
    if (displayWidth(line) <= formulaLineWidth)
        return {{item, line, remark}};
    return {{item, formula, remark}, {{}, utf8("= ") + substituted + utf8(" = ") + value, {}}};
}

// A stress as shown against its allowable; the item is empty under the
// stress's formula.
SheetRow checkRow(const QString &item, double shown, double allowable, const QString &remark)
{
    const QString comparison = shown <= allowable ? utf8(" ≤ ") : utf8(" > ");
    return {item, stress(shown) + comparison + number(allowable) + utf8(" kPa"), remark};
}

// The neutral-axis equation solved first, A·x² + B·x + C = 0, with its
// coefficients and the numbers put in.
QList<SheetRow> axisEquationRows(const SectionInput &in, const SectionWorking &w, bool tee)
{
    const QString n = number(in.modRatio);
    QList<SheetRow> rows;
    if (tee) {
        rows << SheetRow{utf8("中和轴方程"), utf8("A·x² + B·x + C = 0"), {}};
        rows << formulaRows(utf8("系数 A"), utf8("A = b'f / 2"), number(in.bi) + utf8(" / 2"),
                            figure(w.A));
        rows << formulaRows(utf8("系数 B"), utf8("B = n·As"), n + utf8("·") + number(in.agl),
                            figure(w.B));
        rows << formulaRows(utf8("系数 C"), utf8("C = −n·As·h0"),
                            utf8("−%1·%2·%3").arg(n, number(in.agl), figure(in.h0)), figure(w.C));
    } else {
        rows << SheetRow{utf8("中和轴方程"), utf8("A·x² + B·x + C = 0"), {}};
        rows << formulaRows(utf8("系数 A"), utf8("A = b / 2"), number(in.b) + utf8(" / 2"),
                            figure(w.A));
        rows << formulaRows(utf8("系数 B"), utf8("B = n·A's + n·As"),
                            utf8("%1·%2 + %1·%3").arg(n, number(in.agy), number(in.agl)),
                            figure(w.B));
        rows << formulaRows(
            utf8("系数 C"), utf8("C = −n·A's·a' − n·As·h0"),
            utf8("−%1·%2·%3 − %1·%4·%5")
                .arg(n, number(in.agy), number(in.bcy), number(in.agl), figure(in.h0)),
            figure(w.C));
    }
    return rows;
}

const char *const rootFormula = "(−B + √(B² − 4·A·C)) / (2·A)";

// The neutral axis and the cracked moment of inertia with its terms.
SheetSection crackedSection(const SectionInput &in, const SectionWorking &w)
{
    const bool tee = w.axis != AxisCase::rectangular;
    const QString n = number(in.modRatio);
    const QString x = figure(w.x);
    const QString h0 = figure(in.h0);
    SheetSection cracked{utf8("开裂换算截面"), {}};
    cracked.rows << SheetRow{utf8("计算假定"),
                             tee ? utf8("不计受拉区混凝土，受拉钢筋按 n·As 换算")
                                 : utf8("不计受拉区混凝土，钢筋按 n·As、n·A's 换算"),
                             {}};
    if (tee)
        cracked.rows << SheetRow{{}, utf8("先按受压区宽为翼缘宽度 b'f 求中和轴"), {}};
    cracked.rows << axisEquationRows(in, w, tee);

    switch (w.axis) {
    case AxisCase::rectangular:
        cracked.rows << SheetRow{
            utf8("中和轴深度 x"), utf8("x = %1 = %2 m").arg(utf8(rootFormula), x), {}};
        cracked.rows << formulaRows(utf8("受压区混凝土"), utf8("b·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.b), x),
                                    figure(w.I0Concrete) + utf8(" m4"));
        cracked.rows << formulaRows(
            utf8("受压钢筋"), utf8("n·A's·(x − a')²"),
            utf8("%1·%2·(%3 − %4)²").arg(n, number(in.agy), x, number(in.bcy)),
            figure(w.I0Second) + utf8(" m4"));
        break;
    case AxisCase::flange:
        cracked.rows << SheetRow{utf8("中和轴深度 x"),
                                 utf8("x = %1 = %2 m").arg(utf8(rootFormula), x),
                                 {}}
                     << SheetRow{{}, utf8("x ≤ h'f = %1 m，中和轴在翼缘内").arg(number(in.hi)), {}};
        cracked.rows << formulaRows(utf8("受压区混凝土"), utf8("b'f·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.bi), x),
                                    figure(w.I0Concrete) + utf8(" m4"));
        break;
    case AxisCase::web: {
        const QString width = utf8("(%1 − %2)").arg(number(in.bi), number(in.b));
        cracked.rows << SheetRow{utf8("试算 x"),
                                 utf8("x = %1 = %2 m").arg(utf8(rootFormula), figure(w.firstX)),
                                 {}}
                     << SheetRow{{},
                                 utf8("x > h'f = %1 m，中和轴在翼缘以下的梁肋内，按T形截面重求 x")
                                     .arg(number(in.hi)),
                                 {}};
        cracked.rows << SheetRow{utf8("中和轴方程"), utf8("x² + 2·J·x − K = 0"), {}};
        cracked.rows << formulaRows(
            utf8("系数 J"), utf8("J = (n·As + h'f·(b'f − b)) / b"),
            utf8("(%1·%2 + %3·%4) / %5").arg(n, number(in.agl), number(in.hi), width, number(in.b)),
            figure(w.J));
        cracked.rows << formulaRows(
            utf8("系数 K"), utf8("K = (h'f·h'f·(b'f − b) + 2·n·As·h0) / b"),
            utf8("(%1·%1·%2 + 2·%3·%4·%5) / %6")
                .arg(number(in.hi), width, n, number(in.agl), h0, number(in.b)),
            figure(w.K));
        cracked.rows << SheetRow{
            utf8("中和轴深度 x"), utf8("x = −J + √(J² + K) = %1 m").arg(x), {}};
        cracked.rows << formulaRows(utf8("翼缘宽受压区"), utf8("b'f·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.bi), x),
                                    figure(w.I0Concrete) + utf8(" m4"));
        cracked.rows << formulaRows(utf8("扣除翼缘下两侧"), utf8("(b'f − b)·(x − h'f)³ / 3"),
                                    utf8("%1·(%2 − %3)³ / 3").arg(width, x, number(in.hi)),
                                    figure(w.I0Second) + utf8(" m4"));
        break;
    }
    }
    cracked.rows << formulaRows(utf8("受拉钢筋"), utf8("n·As·(h0 − x)²"),
                                utf8("%1·%2·(%3 − %4)²").arg(n, number(in.agl), h0, x),
                                figure(w.I0Steel) + utf8(" m4"));
    const QString sum = w.axis == AxisCase::rectangular
        ? utf8("%1 + %2 + %3").arg(figure(w.I0Concrete), figure(w.I0Second), figure(w.I0Steel))
        : w.axis == AxisCase::flange
        ? utf8("%1 + %2").arg(figure(w.I0Concrete), figure(w.I0Steel))
        : utf8("%1 − %2 + %3").arg(figure(w.I0Concrete), figure(w.I0Second), figure(w.I0Steel));
    cracked.rows << SheetRow{
        utf8("换算截面惯性矩 I0"), utf8("I0 = %1 = %2 m4").arg(sum, figure(w.I0)), {}};
    return cracked;
}

} // namespace

CalculationSheet kelvaneSheet(const CheckedRun &run, const QDateTime &ranAt,
                              const ScreenInputs &now)
{
    const ScreenInputs &screen = run.screen;
    const SectionInput &in = run.input;
    const SectionResult &result = run.result;
    CalculationSheet sheet{
        utf8("施工阶段应力验算计算书"), utf8("Durvane（Kelvane）"), ranAt, {}, {}};
    if (now != screen)
        sheet.notice = utf8("注意：窗口中的输入已与本计算书不同。本计算书是 %1 那次运行的结果，"
                            "不是窗口现在的输入的结果。")
                           .arg(ranAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    SheetSection materials{utf8("材料"), {}};
    const ConcreteConstants concrete = concreteOf(screen);
    materials.rows << SheetRow{utf8("混凝土标号"), screen.concrete,
                               concrete.modRatio != 0
                                   ? utf8("允许压应力 %1 kPa，模量比 n = %2")
                                         .arg(concrete.allowConcrete)
                                         .arg(concrete.modRatio)
                                   : utf8("不在标号表中：允许压应力与模量比按 0 计")};
    const int allowSteel = allowSteelOf(screen);
    materials.rows << SheetRow{utf8("钢筋等级"), screen.steel,
                               allowSteel != 0 ? utf8("允许应力 %1 kPa").arg(allowSteel)
                                               : utf8("不在等级表中：允许应力按 0 计")};
    sheet.sections << materials;

    SheetSection section{utf8("截面"), {}};
    const bool tee = screen.kind == SectionKind::tee;
    switch (screen.kind) {
    case SectionKind::rectangular:
        section.rows << SheetRow{utf8("截面形式"), utf8("矩形构件"), {}};
        break;
    case SectionKind::tee:
        section.rows << SheetRow{utf8("截面形式"), utf8("T型构件"), {}};
        break;
    case SectionKind::none:
        section.rows << SheetRow{utf8("截面形式"), utf8("未选择"),
                                 utf8("不计算截面，三项应力均为 0")};
        break;
    }
    section.rows << inputRows(run, false);
    if (run.working)
        section.rows << formulaRows(utf8("有效高度 h0"), utf8("h0 = h − a"),
                                    utf8("%1 − %2").arg(number(in.h), number(in.bcl)),
                                    figure(in.h0) + utf8(" m"));
    sheet.sections << section;

    if (run.working) {
        const SectionWorking &w = *run.working;
        SheetSection load{utf8("荷载"), {}};
        load.rows << inputRows(run, true);
        sheet.sections << load;

        sheet.sections << crackedSection(in, w);

        const QString n = number(in.modRatio);
        const QString m = number(in.mj);
        const QString x = figure(w.x);
        const QString h0 = figure(in.h0);
        const QString I0 = figure(w.I0);
        const QString floored = utf8("向下取整至 0.001 kPa");
        SheetSection stresses{utf8("应力验算"), {}};
        stresses.rows << formulaRows(utf8("混凝土应力 σc"), utf8("σc = M·x / I0"),
                                     utf8("%1·%2 / %3").arg(m, x, I0), stress(w.ysh));
        stresses.rows << checkRow({}, result.ysh, in.allowConcrete, floored);
        stresses.rows << formulaRows(utf8("受拉钢筋应力 σs"), utf8("σs = n·M·(h0 − x) / I0"),
                                     utf8("%1·%2·(%3 − %4) / %5").arg(n, m, h0, x, I0),
                                     stress(w.ysgl));
        stresses.rows << checkRow({}, result.ysgl, in.allowSteel, floored);
        const QString compressive = utf8("受压钢筋应力 σ's");
        if (tee) {
            stresses.rows << checkRow(compressive, result.ysgy, in.allowSteel,
                                      utf8("T型构件不计受压钢筋"));
        } else if (in.agy == 0) {
            stresses.rows << checkRow(compressive, result.ysgy, in.allowSteel,
                                      utf8("未配受压钢筋（A's = 0），σ's 取 0"));
        } else {
            stresses.rows << formulaRows(
                utf8("受压钢筋应力 σ's"), utf8("σ's = n·M·(x − a') / I0"),
                utf8("%1·%2·(%3 − %4) / %5").arg(n, m, x, number(in.bcy), I0), stress(w.ysgy));
            stresses.rows << checkRow({}, result.ysgy, in.allowSteel, floored);
        }
        sheet.sections << stresses;
    }

    SheetSection verdict{utf8("结论"), {}};
    verdict.rows << SheetRow{utf8("验算结果"), result.passed ? utf8("通过！") : utf8("未通过！"),
                             result.passed ? utf8("三项应力均不超过允许值")
                                           : utf8("有应力超过允许值")};
    sheet.sections << verdict;
    return sheet;
}
