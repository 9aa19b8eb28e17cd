// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "kelvane_sheet.h"

#include "text_helpers.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace {

// An input or a table value: the shortest text that reads back.
QString number(double value)
{
    return formatSheetNumber(value);
}

// A stress as the window shows it, without the blank the window writes
// before a value that is not negative, and written as every number on the
// sheet is.
QString stress(double value)
{
    return number(value) + utf8(" kPa");
}

// How the sheet writes the values it derives (h0, the coefficients, x and
// I0): with as many significant digits as a checker needs to redo each
// stress from them, and I0's terms down to I0's last decimal place.
struct Writing {
    int digits; // significant digits of each derived value
    int place; // the decimal place of I0's last digit: 10^place
    bool termsAddUp; // the written terms of I0 add up to the written I0

    QString derived(double value) const { return formatSheetNumber(value, digits); }
    QString term(double value) const { return formatSheetNumberAt(value, place); }
};

// The fewest digits the sheet writes its derived values with, and the count
// from which every double reads back as itself.
constexpr int fewestDigits = 6;
constexpr int roundTripDigits = 17;

// Whether each stress, recomputed from the values written with `digits`
// significant digits in the order of its formula and floored, is the stress
// the Run showed.
bool stressesRedo(const SectionInput &in, const SectionWorking &w, const SectionResult &result,
                  int digits)
{
    const auto written
        = [digits](double value) { return leadingNumber(formatSheetNumber(value, digits)); };
    const std::optional<double> x = written(w.x);
    const std::optional<double> I0 = written(w.I0);
    const std::optional<double> h0 = written(in.h0);
    if (!x || !I0 || !h0)
        return false;
    const double n = in.modRatio;
    const double m = in.mj;
    if (floorToThousandths((m * *x) / *I0) != result.ysh
        || floorToThousandths(((n * m) * (*h0 - *x)) / *I0) != result.ysgl)
        return false;
    // A T-section and a rectangle without compressive steel write σ's as 0.
    return w.axis != AxisCase::rectangular || in.agy == 0
        || floorToThousandths(((n * m) * (*x - in.bcy)) / *I0) == result.ysgy;
}

// A number the sheet wrote (formatSheetNumberAt) as a whole count of units of
// 10^place; none when it has a digit below that place or its count is 10^18
// or more, so that three such counts add without overflow.
std::optional<long long> unitsAt(const QString &text, int place)
{
    constexpr long long limit = 1'000'000'000'000'000'000;
    const bool negative = text.startsWith(QLatin1Char('-'));
    long long units = 0;
    int scale = -place; // the power of ten of the next digit's unit, less place
    bool afterPoint = false;
    std::string digits;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('E')) {
            scale += text.mid(i + 1).toInt();
            break;
        }
        if (c == QLatin1Char('.')) {
            afterPoint = true;
            continue;
        }
        digits += c.toLatin1();
        if (afterPoint)
            --scale;
    }
    // The digits stand for digits × 10^(scale + place); in units, their
    // count times 10^scale.
    if (scale < 0 && digits.find_first_not_of('0') != std::string::npos)
        return std::nullopt;
    for (const char digit : digits) {
        if (units > (limit - 1 - (digit - '0')) / 10)
            return std::nullopt;
        units = units * 10 + (digit - '0');
    }
    for (; scale > 0; --scale) {
        if (units > (limit - 1) / 10)
            return std::nullopt;
        units *= 10;
    }
    return negative ? -units : units;
}

// Whether the terms of I0, written down to the place of I0's last digit, add
// up to I0 written to that place: in the web case the part beside the web is
// subtracted.
bool termsAddUp(const SectionWorking &w, int place)
{
    const auto units
        = [place](double value) { return unitsAt(formatSheetNumberAt(value, place), place); };
    const std::optional<long long> concrete = units(w.I0Concrete);
    const std::optional<long long> second = units(w.I0Second);
    const std::optional<long long> steel = units(w.I0Steel);
    const std::optional<long long> total = units(w.I0);
    if (!concrete || !second || !steel || !total)
        return false;
    const long long sum
        = w.axis == AxisCase::web ? *concrete - *second + *steel : *concrete + *second + *steel;
    return sum == *total;
}

// The fewest digits from which every stress redoes and I0's terms add up;
// where no count gives both, the fewest from which the stresses redo (17
// digits always do: every value then reads back as itself) with terms that
// do not add up exactly.
Writing writingOf(const SectionInput &in, const SectionWorking &w, const SectionResult &result)
{
    const int exponent = decimalExponent(w.I0);
    const auto placeOf = [exponent](int digits) { return exponent - digits + 1; };
    std::optional<int> redone;
    for (int digits = fewestDigits; digits <= roundTripDigits; ++digits) {
        if (!stressesRedo(in, w, result, digits))
            continue;
        if (termsAddUp(w, placeOf(digits)))
            return {digits, placeOf(digits), true};
        if (!redone)
            redone = digits;
    }
    const int digits = redone.value_or(roundTripDigits);
    return {digits, placeOf(digits), false};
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
// differs, and whether it is the load rather than part of the section. The
// window's captions call the covers 保护层厚, which in practice is the clear
// cover; the sheet says what the computation takes them as.
struct InputItem {
    SectionBox input;
    const char *item;
    const char *teeItem;
    bool load;
};
// The window calls a T-section's h the rib's height; h0 = h - a takes it as
// the height of the whole section, flange included, and so does the sheet.
constexpr auto inputItems = std::to_array<InputItem>({
    {SectionBox::h, "构件高度 h", "截面高度 h（含翼缘）", false},
    {SectionBox::b, "构件宽度 b", "梁肋宽度 b", false},
    {SectionBox::hi, "翼缘高度 h'f", nullptr, false},
    {SectionBox::bi, "翼缘宽度 b'f", nullptr, false},
    {SectionBox::agl, "受拉钢筋面积 As", nullptr, false},
    {SectionBox::agy, "受压钢筋面积 A's", nullptr, false},
    {SectionBox::bcl, "受拉钢筋合力点至受拉边缘 a", nullptr, false},
    {SectionBox::bcy, "受压钢筋合力点至受压边缘 a'", nullptr, false},
    {SectionBox::mj, "最大弯矩 M", nullptr, true},
});
static_assert(oneRowForEachInput(inputItems, &InputItem::input));

QString itemName(std::size_t input, SectionKind kind)
{
    const InputItem &item = inputItems[input];
    return utf8(kind == SectionKind::tee && item.teeItem ? item.teeItem : item.item);
}

// The rows of the inputs the Run's section kind uses, of the section's or of
// the load: each value as typed and, where its unit is converted, as computed.
QList<SheetRow> inputRows(const CheckedRun &run, bool load)
{
    const SectionKind kind = run.screen.kind;
    QList<SheetRow> rows;
    for (std::size_t i = 0; i < sectionBoxes.size(); ++i) {
        const SectionBoxRule &rule = sectionBoxes[i];
        if (inputItems[i].load != load || !rule.usedBy(kind))
            continue;
        QString value = number(run.typed[rule.box]) + QLatin1Char(' ') + utf8(rule.typedUnit);
        if (rule.typedUnit != rule.unit)
            value
                += utf8(" = ") + number(run.input.*rule.field) + QLatin1Char(' ') + utf8(rule.unit);
        rows << SheetRow{itemName(i, kind), value, asTyped(run.screen.boxes[rule.box])};
    }
    return rows;
}

// The boxes that hold a text although the Run's section kind does not use
// them, each with its text: what the window held and the Run left aside.
QList<SheetRow> unusedInputRows(const ScreenInputs &screen)
{
    const QString why = screen.kind == SectionKind::rectangular ? utf8("矩形构件不用翼缘尺寸")
        : screen.kind == SectionKind::tee ? utf8("T型构件不计受压钢筋")
                                          : utf8("未选择截面形式");
    QList<SheetRow> rows;
    for (std::size_t i = 0; i < sectionBoxes.size(); ++i) {
        const SectionBoxRule &rule = sectionBoxes[i];
        const QString &text = screen.boxes[rule.box];
        if (!rule.usedBy(screen.kind) && !text.isEmpty())
            rows << SheetRow{itemName(i, screen.kind), utf8("“%1”").arg(quotedInput(text)), why};
    }
    return rows;
}

// A chain of equal (or nearly equal) expressions as a calculation book writes
// it: on one line where it is short; otherwise its first `leading` parts on
// the first line and each further part on the next line, which begins with
// its "=" and takes the parts after it while they fit, so that no line is
// broken; the further lines stay with the first on its page. Each part after
// the first begins with its relation ("= ", "≈ ").
QList<SheetRow> chainRows(const QString &item, const QStringList &parts, qsizetype leading,
                          const QString &remark = {})
{
    const QString whole = parts.join(QLatin1Char(' '));
    if (displayWidth(whole) <= formulaLineWidth)
        return {{item, whole, remark}};
    QList<SheetRow> rows{{item, parts.mid(0, leading).join(QLatin1Char(' ')), remark}};
    QString line;
    for (const QString &part : parts.mid(leading)) {
        const QString joined = line + QLatin1Char(' ') + part;
        if (line.isEmpty() || displayWidth(joined) > formulaLineWidth) {
            if (!line.isEmpty())
                rows << SheetRow{{}, line, {}, true};
            line = part;
        } else {
            line = joined;
        }
    }
    rows << SheetRow{{}, line, {}, true};
    return rows;
}

// A formula, the numbers put in and the value.
QList<SheetRow> formulaRows(const QString &item, const QString &formula, const QString &substituted,
                            const QString &value, const QString &remark = {})
{
    return chainRows(item, {formula, utf8("= ") + substituted, utf8("= ") + value}, 1, remark);
}

// A stress as shown against its allowable.
SheetRow checkRow(const QString &item, double shown, double allowable, const QString &remark)
{
    const QString comparison = shown <= allowable ? utf8(" ≤ ") : utf8(" > ");
    return {item, stress(shown) + comparison + number(allowable) + utf8(" kPa"), remark};
}

// The comparison under a stress's formula (σc, σs, σ's), on its page.
SheetRow checkRowUnder(const char *stressName, double shown, double allowable,
                       const QString &remark)
{
    SheetRow row = checkRow(utf8(stressName) + utf8(" 验算"), shown, allowable, remark);
    row.keepWithPrevious = true;
    return row;
}

// The neutral-axis equation solved first, A·x² + B·x + C = 0, with its
// coefficients and the numbers put in.
QList<SheetRow> axisEquationRows(const SectionInput &in, const SectionWorking &w,
                                 const Writing &writing, bool tee)
{
    const QString n = number(in.modRatio);
    const QString h0 = writing.derived(in.h0);
    QList<SheetRow> rows;
    rows << SheetRow{utf8("中和轴方程"), utf8("A·x² + B·x + C = 0"), {}};
    if (tee) {
        rows << formulaRows(utf8("系数 A"), utf8("A = b'f / 2"), number(in.bi) + utf8(" / 2"),
                            writing.derived(w.A));
        rows << formulaRows(utf8("系数 B"), utf8("B = n·As"), n + utf8("·") + number(in.agl),
                            writing.derived(w.B));
        rows << formulaRows(utf8("系数 C"), utf8("C = -n·As·h0"),
                            utf8("-%1·%2·%3").arg(n, number(in.agl), h0), writing.derived(w.C));
    } else {
        rows << formulaRows(utf8("系数 A"), utf8("A = b / 2"), number(in.b) + utf8(" / 2"),
                            writing.derived(w.A));
        rows << formulaRows(utf8("系数 B"), utf8("B = n·A's + n·As"),
                            utf8("%1·%2 + %1·%3").arg(n, number(in.agy), number(in.agl)),
                            writing.derived(w.B));
        rows << formulaRows(
            utf8("系数 C"), utf8("C = -n·A's·a' - n·As·h0"),
            utf8("-%1·%2·%3 - %1·%4·%5").arg(n, number(in.agy), number(in.bcy), number(in.agl), h0),
            writing.derived(w.C));
    }
    // The equation only announces its coefficients: a page does not end on it.
    rows[1].keepWithPrevious = true;
    return rows;
}

const char *const rootFormula = "x = (-B + √(B² - 4·A·C)) / (2·A)";

// The neutral axis and the cracked moment of inertia with its terms.
SheetSection crackedSection(const SectionInput &in, const SectionWorking &w, const Writing &writing)
{
    const bool tee = w.axis != AxisCase::rectangular;
    const QString n = number(in.modRatio);
    const QString x = writing.derived(w.x);
    const QString h0 = writing.derived(in.h0);
    const auto term = [&writing](double value) { return writing.term(value) + utf8(" m⁴"); };
    SheetSection cracked{utf8("开裂换算截面"), {}};
    cracked.rows << SheetRow{
        utf8("中间数值"),
        utf8("h0、系数、x、I0 取 %1 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位")
            .arg(writing.digits),
        {}};
    cracked.rows << SheetRow{utf8("计算假定"),
                             tee ? utf8("不计受拉区混凝土，受拉钢筋按 n·As 换算")
                                 : utf8("不计受拉区混凝土，钢筋按 n·As、n·A's 换算"),
                             {}};
    if (tee)
        cracked.rows << SheetRow{{}, utf8("先按受压区宽为翼缘宽度 b'f 求中和轴"), {}, true};
    cracked.rows << axisEquationRows(in, w, writing, tee);

    switch (w.axis) {
    case AxisCase::rectangular:
        cracked.rows << chainRows(utf8("中和轴深度 x"), {utf8(rootFormula), utf8("= %1 m").arg(x)},
                                  1);
        cracked.rows << formulaRows(utf8("受压区混凝土"), utf8("b·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.b), x), term(w.I0Concrete));
        cracked.rows << formulaRows(
            utf8("受压钢筋"), utf8("n·A's·(x - a')²"),
            utf8("%1·%2·(%3 - %4)²").arg(n, number(in.agy), x, number(in.bcy)), term(w.I0Second));
        break;
    case AxisCase::flange:
        cracked.rows << chainRows(utf8("中和轴深度 x"), {utf8(rootFormula), utf8("= %1 m").arg(x)},
                                  1);
        cracked.rows << SheetRow{utf8("中和轴位置"),
                                 utf8("x ≤ h'f = %1 m，中和轴在翼缘内").arg(number(in.hi)),
                                 {},
                                 true};
        cracked.rows << formulaRows(utf8("受压区混凝土"), utf8("b'f·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.bi), x), term(w.I0Concrete));
        break;
    case AxisCase::web: {
        const QString width = utf8("(%1 - %2)").arg(number(in.bi), number(in.b));
        cracked.rows << chainRows(
            utf8("试算 x"), {utf8(rootFormula), utf8("= %1 m").arg(writing.derived(w.firstX))}, 1);
        cracked.rows << SheetRow{
            utf8("中和轴位置"),
            utf8("x > h'f = %1 m，中和轴在翼缘以下的梁肋内，按T形截面重求 x").arg(number(in.hi)),
            {},
            true};
        cracked.rows << SheetRow{utf8("中和轴方程"), utf8("x² + 2·J·x - K = 0"), {}};
        QList<SheetRow> coefficientJ = formulaRows(
            utf8("系数 J"), utf8("J = (n·As + h'f·(b'f - b)) / b"),
            utf8("(%1·%2 + %3·%4) / %5").arg(n, number(in.agl), number(in.hi), width, number(in.b)),
            writing.derived(w.J));
        coefficientJ[0].keepWithPrevious = true;
        cracked.rows << coefficientJ;
        cracked.rows << formulaRows(
            utf8("系数 K"), utf8("K = (h'f·h'f·(b'f - b) + 2·n·As·h0) / b"),
            utf8("(%1·%1·%2 + 2·%3·%4·%5) / %6")
                .arg(number(in.hi), width, n, number(in.agl), h0, number(in.b)),
            writing.derived(w.K));
        cracked.rows << chainRows(utf8("中和轴深度 x"),
                                  {utf8("x = -J + √(J² + K)"), utf8("= %1 m").arg(x)}, 1);
        cracked.rows << formulaRows(utf8("翼缘宽受压区"), utf8("b'f·x³ / 3"),
                                    utf8("%1·%2³ / 3").arg(number(in.bi), x), term(w.I0Concrete));
        cracked.rows << formulaRows(utf8("扣除翼缘下两侧"), utf8("(b'f - b)·(x - h'f)³ / 3"),
                                    utf8("%1·(%2 - %3)³ / 3").arg(width, x, number(in.hi)),
                                    term(w.I0Second));
        break;
    }
    }
    cracked.rows << formulaRows(utf8("受拉钢筋"), utf8("n·As·(h0 - x)²"),
                                utf8("%1·%2·(%3 - %4)²").arg(n, number(in.agl), h0, x),
                                term(w.I0Steel));
    const QString sum = w.axis == AxisCase::rectangular
        ? utf8("%1 + %2 + %3")
              .arg(writing.term(w.I0Concrete), writing.term(w.I0Second), writing.term(w.I0Steel))
        : w.axis == AxisCase::flange
        ? utf8("%1 + %2").arg(writing.term(w.I0Concrete), writing.term(w.I0Steel))
        : utf8("%1 - %2 + %3")
              .arg(writing.term(w.I0Concrete), writing.term(w.I0Second), writing.term(w.I0Steel));
    // Where the written terms cannot be made to add up to the written I0 (at
    // no count of digits that redoes the stresses), their sum differs from it
    // in its last digit, and the sheet says "≈".
    cracked.rows << chainRows(
        utf8("换算截面惯性矩 I0"),
        {utf8("I0"), utf8("= ") + sum,
         (writing.termsAddUp ? utf8("= ") : utf8("≈ ")) + writing.derived(w.I0) + utf8(" m⁴")},
        2);
    return cracked;
}

// A grade as the sheet names it: the list's name; what the box holds, quoted,
// when that is no grade; or that none is chosen.
QString gradeText(const QString &text, bool inTable)
{
    if (text.isEmpty())
        return utf8("未选择");
    return inTable ? text : utf8("“%1”").arg(quotedInput(text));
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
    const bool concreteFound = concrete.modRatio != 0;
    materials.rows << SheetRow{utf8("混凝土标号"), gradeText(screen.concrete, concreteFound),
                               concreteFound ? utf8("允许压应力 %1 kPa，模量比 n = %2")
                                                   .arg(concrete.allowConcrete)
                                                   .arg(concrete.modRatio)
                                   : screen.concrete.isEmpty()
                                   ? utf8("允许压应力与模量比按 0 计")
                                   : utf8("不在标号表中：允许压应力与模量比按 0 计")};
    const int allowSteel = allowSteelOf(screen);
    materials.rows << SheetRow{utf8("钢筋等级"), gradeText(screen.steel, allowSteel != 0),
                               allowSteel != 0 ? utf8("允许应力 %1 kPa").arg(allowSteel)
                                   : screen.steel.isEmpty()
                                   ? utf8("允许应力按 0 计")
                                   : utf8("不在等级表中：允许应力按 0 计")};
    sheet.sections << materials;

    const std::optional<Writing> writing
        = run.working ? std::optional(writingOf(in, *run.working, result)) : std::nullopt;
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
    if (writing)
        section.rows << formulaRows(utf8("有效高度 h0"), utf8("h0 = h - a"),
                                    utf8("%1 - %2").arg(number(in.h), number(in.bcl)),
                                    writing->derived(in.h0) + utf8(" m"));
    sheet.sections << section;

    if (run.working) {
        SheetSection load{utf8("荷载"), {}};
        load.rows << inputRows(run, true);
        sheet.sections << load;
    }
    const QList<SheetRow> unused = unusedInputRows(screen);
    if (!unused.isEmpty())
        sheet.sections << SheetSection{utf8("未参与计算的输入"), unused};

    if (run.working) {
        const SectionWorking &w = *run.working;
        sheet.sections << crackedSection(in, w, *writing);

        const QString n = number(in.modRatio);
        const QString m = number(in.mj);
        const QString x = writing->derived(w.x);
        const QString h0 = writing->derived(in.h0);
        const QString I0 = writing->derived(w.I0);
        const QString floored = utf8("向下取整至 0.001 kPa");
        SheetSection stresses{utf8("应力验算"), {}};
        stresses.rows << formulaRows(utf8("混凝土应力 σc"), utf8("σc = M·x / I0"),
                                     utf8("%1·%2 / %3").arg(m, x, I0), stress(w.ysh));
        stresses.rows << checkRowUnder("σc", result.ysh, in.allowConcrete, floored);
        stresses.rows << formulaRows(utf8("受拉钢筋应力 σs"), utf8("σs = n·M·(h0 - x) / I0"),
                                     utf8("%1·%2·(%3 - %4) / %5").arg(n, m, h0, x, I0),
                                     stress(w.ysgl));
        stresses.rows << checkRowUnder("σs", result.ysgl, in.allowSteel, floored);
        const QString compressive = utf8("受压钢筋应力 σ's");
        if (tee) {
            stresses.rows << checkRow(compressive, result.ysgy, in.allowSteel,
                                      utf8("T型构件不计受压钢筋"));
        } else if (in.agy == 0) {
            stresses.rows << checkRow(compressive, result.ysgy, in.allowSteel,
                                      utf8("未配受压钢筋（A's = 0），σ's 取 0"));
        } else {
            stresses.rows << formulaRows(
                compressive, utf8("σ's = n·M·(x - a') / I0"),
                utf8("%1·%2·(%3 - %4) / %5").arg(n, m, x, number(in.bcy), I0), stress(w.ysgy));
            stresses.rows << checkRowUnder("σ's", result.ysgy, in.allowSteel, floored);
            // A bar deeper than the neutral axis lies in the tension zone: its
            // stress is a tension, which passes its comparison whatever its size.
            if (in.bcy > w.x)
                stresses.rows << SheetRow{
                    utf8("受压钢筋位置"), utf8("a' = %1 m > x = %2 m").arg(number(in.bcy), x),
                    w.ysgy < 0 ? utf8("受压钢筋位于中和轴以下的受拉区，σ's 为拉应力")
                               : utf8("受压钢筋位于中和轴以下的受拉区"),
                    true};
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
