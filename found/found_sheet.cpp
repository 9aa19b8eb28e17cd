// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "found_sheet.h"

#include "text_helpers.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

QString withUnit(double value, const char *unit)
{
    return number(value) + QLatin1Char(' ') + utf8(unit);
}

// A number inside the formula: a negative one in parentheses.
QString term(const QString &number)
{
    return number.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + number + QLatin1Char(')')
                                               : number;
}

QString term(double value)
{
    return term(number(value));
}

// f as the window rounds it, to one decimal, but written as every number on
// the sheet is: without digit grouping, in the exponent form when very large.
QString oneDecimal(double value)
{
    return std::fabs(value) < 1e15 ? QString::number(value, 'f', 1) : figure(value);
}

// A figure in kPa, or the words for one beyond the double range.
QString kPa(double value)
{
    return std::isfinite(value) ? figure(value) + utf8(" kPa") : utf8("超出计算范围");
}

// A text of formatSheetNumber that is below 10^15, rounded to one decimal as
// a checker rounds it by hand, half away from zero, and written without its
// sign, as QString::number writes a value with one decimal.
QString roundedByHand(const QString &text)
{
    QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    // The exponent form below 10^15 is that of a value below 1E-04.
    if (digits.contains(QLatin1Char('E')))
        return QStringLiteral("0.0");
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point < 0)
        return digits + QStringLiteral(".0");
    const bool up = point + 2 < digits.size() && digits.at(point + 2) >= QLatin1Char('5');
    // The whole digits and the first decimal, as one string of digits.
    QString kept
        = digits.left(point) + (point + 1 < digits.size() ? digits.at(point + 1) : QChar(u'0'));
    for (qsizetype i = kept.size() - 1; up && i >= 0; --i) {
        if (kept.at(i) != QLatin1Char('9')) {
            kept[i] = QChar(kept.at(i).unicode() + 1);
            break;
        }
        kept[i] = QLatin1Char('0');
        if (i == 0)
            kept.prepend(QLatin1Char('1'));
    }
    return kept.left(kept.size() - 1) + QLatin1Char('.') + kept.right(1);
}

// f with the fewest significant digits that a checker, rounding them to one
// decimal by hand, gets f's one decimal from: the digits that decide its
// rounding; none where the six of figure() do, and beyond 10^15, where f has
// no decimal. The double nearest to 266.45 lies below it, and f is 266.4: six
// digits of it are "266.45", seventeen "266.44999999999999". The exact
// decimal value of a double has at most 767 digits, and rounded by hand it
// gives what QString::number gives, which rounds the exact value, a tie away
// from zero; so some count of digits does.
std::optional<QString> decidingDigits(double f)
{
    if (!std::isfinite(f) || std::fabs(f) >= 1e15)
        return std::nullopt;
    const QString shown = oneDecimal(std::fabs(f));
    if (roundedByHand(figure(f)) == shown)
        return std::nullopt;
    // Down to the second decimal at least, the digit that decides first.
    constexpr int exactDigits = 767;
    int digits = std::max(7, decimalExponent(f) + 3);
    while (digits < exactDigits && roundedByHand(formatSheetNumber(f, digits)) != shown)
        ++digits;
    return formatSheetNumber(f, digits);
}

} // namespace

CalculationSheet foundSheet(const FoundSheetInputs &in, const QDateTime &made)
{
    const BearingInputs &s = in.stored;
    CalculationSheet sheet{utf8("地基承载力设计值计算书"), utf8("Bearvane（found）"), made, {}, {}};

    SheetSection code{utf8("设计规范"), {}};
    if (const DesignCode *row = findDesignCode(in.code)) {
        code.rows << SheetRow{utf8("规范"), utf8(row->listText), {}}
                  << SheetRow{utf8("公式"), utf8(row->formulaText), {}};
    } else {
        code.rows << SheetRow{utf8("规范"), utf8("未选择"), utf8("最小埋深沿用上次所选规范的值")};
    }
    code.rows << SheetRow{utf8("最小埋深 d0"), withUnit(s.d0, "m"), {}};
    sheet.sections << code;

    SheetSection soil{utf8("基础持力层"), {}};
    const SoilClass *soilRow = findSoilClass(in.soilClass);
    // The coefficients in one form in the rows and in the formula: the table's
    // texts for a chosen class, as the window shows them.
    const SoilCoefficients *coefficients = findSoilCoefficients(in.code, in.soilClass);
    const bool chosen = soilRow && coefficients;
    const QString etaB = chosen ? utf8(coefficients->etaBText) : number(s.etaB);
    const QString etaD = chosen ? utf8(coefficients->etaDText) : number(s.etaD);
    if (chosen)
        soil.rows << SheetRow{utf8("土类"), utf8(soilRow->listText), {}};
    else
        soil.rows << SheetRow{utf8("土类"), utf8("未选择"), utf8("按下列系数计算")};
    soil.rows << SheetRow{utf8("宽度修正系数 ηb"), etaB, {}}
              << SheetRow{utf8("深度修正系数 ηd"), etaD, {}};
    sheet.sections << soil;

    // The width term counts only the part of the width between 3 and 6 m.
    const double b = limitedWidth(s.b);
    const double entered = isNumericText(in.widthText) ? toNumber(in.widthText) : s.b;
    SheetSection inputs{utf8("计算参数"), {}};
    inputs.rows << SheetRow{utf8("基础宽度 b（输入）"), withUnit(entered, "m"), {}};
    inputs.rows << SheetRow{utf8("基础宽度 b（计算）"), withUnit(b, "m"),
                            entered != b ? utf8("宽度修正只计 3～6 m，按 %1 m 计").arg(number(b))
                                         : QString()};
    inputs.rows << SheetRow{
        utf8("基础埋深 d"), withUnit(s.d, "m"),
        s.d < s.d0 ? utf8("低于最小埋深 d0（更换规范后未重新输入），深度修正项为负") : QString()};
    inputs.rows << SheetRow{utf8("基底以下土的重度 γ"), withUnit(s.gamma, "kN/m³"), {}};
    inputs.rows << SheetRow{utf8("基底以上土的加权平均重度 γ0"), withUnit(s.gamma0, "kN/m³"), {}};
    inputs.rows << SheetRow{utf8("地基承载力标准值 fk"), withUnit(s.fk, "kPa"),
                            isNumericText(in.fkText)
                                ? QString()
                                : utf8("“%1”不是数值，按 0 计").arg(quotedInput(in.fkText))};
    sheet.sections << inputs;

    BearingInputs computed = s;
    computed.b = b;
    const CorrectionTerms terms = correctionTerms(computed);
    const double f = designValue(computed);
    const double sum = terms.width + terms.depth;
    SheetSection result{utf8("计算"), {}};
    result.rows << SheetRow{utf8("计算式"), utf8("f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)"), {}};
    result.rows << SheetRow{utf8("代入数值"),
                            utf8("f = %1 + %2·%3·(%4 - 3) + %5·%6·(%7 - %8)")
                                .arg(term(s.fk), term(etaB), term(s.gamma), term(b), term(etaD),
                                     term(s.gamma0), term(s.d), term(s.d0)),
                            {}};
    result.rows << SheetRow{utf8("宽度修正项"), utf8("ηb·γ·(b - 3) = ") + kPa(terms.width), {}};
    result.rows << SheetRow{utf8("深度修正项"), utf8("ηd·γ0·(d - d0) = ") + kPa(terms.depth), {}};
    const auto sumOf = [](double first, double second, double total) {
        return std::isfinite(first) && std::isfinite(second) && std::isfinite(total)
            ? utf8("%1 + %2 = ").arg(term(figure(first)), term(figure(second))) + kPa(total)
            : utf8("超出计算范围");
    };
    result.rows << SheetRow{utf8("修正项之和"), sumOf(terms.width, terms.depth, sum), {}};
    result.rows << SheetRow{utf8("fk + 修正项之和"), sumOf(s.fk, sum, f), {}};
    // Where the sum's six digits do not give f's one decimal when rounded by
    // hand, f's remark gives the digits that do.
    const std::optional<QString> deciding = decidingDigits(f);
    QString rounding;
    if (deciding)
        rounding = utf8("保留一位小数，双精度计算值为 %1").arg(*deciding);
    else if (std::isfinite(f))
        rounding = utf8("保留一位小数");
    result.rows << SheetRow{utf8("地基承载力设计值 f"),
                            std::isfinite(f) ? oneDecimal(f) + utf8(" kPa") : utf8("超出计算范围"),
                            rounding};
    sheet.sections << result;
    return sheet;
}
