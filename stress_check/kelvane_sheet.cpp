// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "kelvane_sheet.h"

#include "text_helpers.h"

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString number(double value)
{
    return formatShortest(value);
}

// A derived figure: six significant digits.
QString figure(double value)
{
    return QString::number(value, 'g', 6);
}

// A stress as the window writes it, but for the blank it writes before a
// value that is not negative.
QString stress(double value)
{
    return formatGeneral(value).trimmed() + utf8(" kPa");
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

SheetRow typedRow(const char *item, const QString &text, double value, const char *unit)
{
    return {utf8(item), number(value) + QLatin1Char(' ') + utf8(unit), asTyped(text)};
}

SheetRow convertedRow(const char *item, const QString &text, double typed, const char *typedUnit,
                      double converted, const char *unit)
{
    return {utf8(item),
            number(typed) + QLatin1Char(' ') + utf8(typedUnit) + utf8(" = ") + number(converted)
                + QLatin1Char(' ') + utf8(unit),
            asTyped(text)};
}

SheetRow checkRow(const char *item, double shown, double allowable, const QString &working)
{
    const QString comparison = shown <= allowable ? utf8(" ≤ ") : utf8(" > ");
    return {utf8(item), stress(shown) + comparison + number(allowable) + utf8(" kPa"), working};
}

} // namespace

CalculationSheet kelvaneSheet(const CheckedRun &run, const QDateTime &made)
{
    const ScreenInputs &screen = run.screen;
    const TypedSection &typed = run.typed;
    const SectionInput &in = run.input;
    const SectionResult &result = run.result;
    CalculationSheet sheet{utf8("施工阶段应力验算计算书"), utf8("Durvane（Kelvane）"), made, {}};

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
        section.rows << SheetRow{utf8("截面形式"), utf8("矩形构件"), {}}
                     << typedRow("构件高度 h", screen.h, typed.h, "m")
                     << typedRow("构件宽度 b", screen.b, typed.b, "m");
        break;
    case SectionKind::tee:
        section.rows << SheetRow{utf8("截面形式"), utf8("T型构件"), {}}
                     << typedRow("梁肋高度 h", screen.h, typed.h, "m")
                     << typedRow("梁肋宽度 b", screen.b, typed.b, "m")
                     << typedRow("翼缘高度 h'f", screen.hi, typed.hi, "m")
                     << typedRow("翼缘宽度 b'f", screen.bi, typed.bi, "m");
        break;
    case SectionKind::none:
        section.rows << SheetRow{utf8("截面形式"), utf8("未选择"),
                                 utf8("不计算截面，三项应力均为 0")};
        break;
    }
    if (run.working) {
        section.rows << convertedRow("受拉钢筋面积 As", screen.agl, typed.agl, "cm2", in.agl, "m2");
        if (!tee)
            section.rows << convertedRow("受压钢筋面积 A's", screen.agy, typed.agy, "cm2", in.agy,
                                         "m2");
        section.rows << convertedRow("受拉保护层厚 a", screen.bcl, typed.bcl, "cm", in.bcl, "m");
        if (!tee)
            section.rows << convertedRow("受压保护层厚 a'", screen.bcy, typed.bcy, "cm", in.bcy,
                                         "m");
        section.rows << SheetRow{utf8("有效高度 h0"), figure(in.h0) + utf8(" m"),
                                 utf8("h0 = h − a")};
    }
    sheet.sections << section;

    if (run.working) {
        const SectionWorking &w = *run.working;
        SheetSection load{utf8("荷载"), {}};
        load.rows << typedRow("最大弯矩 M", screen.mj, typed.mj, "kN·m");
        sheet.sections << load;

        SheetSection cracked{utf8("开裂换算截面"), {}};
        const char *axis = w.axis == AxisCase::flange ? "中和轴在翼缘内（x ≤ h'f）"
            : w.axis == AxisCase::web ? "中和轴在翼缘以下的梁肋内（x > h'f），按T形截面计算"
                                      : "不计受拉区混凝土";
        cracked.rows << SheetRow{utf8("中和轴深度 x"), figure(w.x) + utf8(" m"), utf8(axis)}
                     << SheetRow{utf8("换算截面惯性矩 I0"), figure(w.I0) + utf8(" m4"), {}};
        sheet.sections << cracked;

        const auto working = [](const char *formula, double raw) {
            return utf8(formula) + utf8(" = ") + formatShortest(raw) + utf8("，向下取至 0.001 kPa");
        };
        SheetSection stresses{utf8("应力验算"), {}};
        stresses.rows << checkRow("混凝土应力 σc", result.ysh, in.allowConcrete,
                                  working("σc = M·x / I0", w.sigmaC))
                      << checkRow("受拉钢筋应力 σs", result.ysgl, in.allowSteel,
                                  working("σs = n·M·(h0 − x) / I0", w.sigmaS))
                      << checkRow("受压钢筋应力 σ's", result.ysgy, in.allowSteel,
                                  tee ? utf8("T型构件不计受压钢筋")
                                      : working("σ's = n·M·(x − a') / I0", w.sigmaSPrime));
        sheet.sections << stresses;
    }

    SheetSection verdict{utf8("结论"), {}};
    verdict.rows << SheetRow{utf8("验算结果"), result.passed ? utf8("通过！") : utf8("未通过！"),
                             result.passed ? utf8("三项应力均不超过允许值")
                                           : utf8("有应力超过允许值")};
    sheet.sections << verdict;
    return sheet;
}
