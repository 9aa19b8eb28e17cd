// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The section core on any typed values, grades and section kind:
// toSectionInput, then computeSectionStresses, and floorToThousandths alone.
// - each gives a failure or finite results, never inf or nan;
// - each stress is floored to thousandths: a whole number of thousandths as a
//   double, shown by formatGeneral with at most three decimals, and never -0;
// - toSectionInput gives an input exactly when its finite values have no box
//   at fault (sectionFaults), and then none negative where used, the tensile
//   steel inside the member and a compressive bar no deeper than it;
// - a T-section's compressive steel stress is 0, and so is a rectangular
//   section's without compressive steel; no section kind gives three zeros
//   that pass;
// - floorToThousandths fails only when v × 1000 leaves the double range, and
//   floors towards minus infinity: v − 0.001 < result <= v, up to rounding;
// - toSectionInput converts the units: cm2 to m2 (× 1E-4), cm to m (× 1E-2),
//   h0 = h − a, the other values as typed;
// - a section passes exactly when every stress is at most its allowable one;
// - with a last byte that asks for it, the typed values are an ordinary
//   section instead (h 0.2–3 m, b 0.1–1 m, a flange 0.05–0.5 m high and up to
//   3 m wider than the rib, areas 1–200 cm2, covers 2–10 cm, M 1–2000 kN·m),
//   and its stresses are checked against the cracked transformed section
//   worked out here another way: the neutral axis found by bisection where the
//   first moment of the transformed section vanishes, in extended precision;
// - sectionFaults among the inputs known to hold a number (two bytes more, a
//   bit for each input; none known without them) blames only known inputs
//   the kind uses, each of them blamed as well when all are known;
// - cubed on each typed value: the cube of |x| = y · 2^k, y in [1, 2), is y³
//   correctly rounded (checked exactly) and scaled by 2^3k, wherever that is
//   a normal double or beyond the double range (then infinite), with x's sign.
#include "cube_rounding.h"
#include "exact_power.h"
#include "fuzz_support.h"
#include "grades.h"
#include "section.h"
#include "text_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// True when the double is k / 1000 rounded, for a whole number k. The k sought
// lies next to v × 1000: one of the whole numbers around it below 2^53, one of
// its neighbouring doubles above.
bool wholeThousandths(double v)
{
    const double base = std::floor(v * 1000);
    for (double k : {base - 1, base, base + 1, std::nextafter(base, -HUGE_VAL),
                     std::nextafter(base, HUGE_VAL)}) {
        if (std::trunc(k) == k && k / 1000 == v)
            return true;
    }
    return false;
}

bool atMostThreeDecimals(const QString &shown)
{
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return !shown.contains(QLatin1Char('E')) ? point < 0 || shown.size() - point - 1 <= 3
                                             : !shown.contains(QStringLiteral("E-"));
}

// The property a stress breaks, or nullptr when it keeps them all.
const char *brokenStressProperty(double stress)
{
    if (!std::isfinite(stress))
        return "a stress is finite";
    if (!wholeThousandths(stress) || !atMostThreeDecimals(formatGeneral(stress)))
        return "a stress is floored to thousandths";
    if (stress == 0 && std::signbit(stress))
        return "a zero stress has no sign";
    return nullptr;
}

void checkFloor(double v)
{
    const std::optional<double> floored = floorToThousandths(v);
    const auto where = [&] {
        return fuzz::show(v) + QStringLiteral(" → ")
            + (floored ? fuzz::show(*floored) : QStringLiteral("(none)"));
    };
    if (!std::isfinite(v)) {
        if (floored)
            fuzz::fail("floorToThousandths fails on inf and nan", where());
        return;
    }
    // Just below DBL_MAX / 1000, v × 1000 may round either way.
    const double magnitude = std::fabs(v);
    if (magnitude < 1.79e305 && !floored)
        fuzz::fail("floorToThousandths fails only beyond the double range", where());
    if (magnitude > 1.8e305 && floored)
        fuzz::fail("floorToThousandths fails beyond the double range", where());
    if (!floored)
        return;
    const double slack = 4 * std::numeric_limits<double>::epsilon() * std::max(magnitude, 1.0);
    if (!(*floored <= v + slack && *floored > v - 0.001 - slack))
        fuzz::fail("floorToThousandths floors towards minus infinity", where());
    if (const char *broken = brokenStressProperty(*floored))
        fuzz::fail(broken, where());
}

void checkCube(double x)
{
    const double cube = cubed(x);
    const auto where = [&] { return fuzz::show(x) + QStringLiteral(" → ") + fuzz::show(cube); };
    if (std::isnan(x)) {
        if (!std::isnan(cube))
            fuzz::fail("the cube of nan is nan", where());
        return;
    }
    if (x == 0 || std::isinf(x)) {
        if (cube != x || std::signbit(cube) != std::signbit(x))
            fuzz::fail("the cube of 0 or inf is itself", where());
        return;
    }
    if (std::signbit(cube) != std::signbit(x))
        fuzz::fail("a cube keeps the sign", where());
    int exponent = 0;
    const double y = 2 * std::frexp(std::fabs(x), &exponent);
    const int k = exponent - 1;
    const double yCube = cubed(y);
    if (!isCorrectlyRoundedCube(y, yCube))
        fuzz::fail("a cube is correctly rounded",
                   fuzz::show(y) + QStringLiteral(" → ") + fuzz::show(yCube));
    // Scaled by a power of two the rounding stays, but for a subnormal cube,
    // which has fewer bits.
    if (3 * k + std::ilogb(yCube) >= std::numeric_limits<double>::min_exponent - 1
        && std::fabs(cube) != std::ldexp(yCube, 3 * k))
        fuzz::fail("a cube is correctly rounded, or infinite beyond the double range", where());
}

// sectionFaults with only some inputs known to hold a number.
void checkFaultsAmongKnown(const TypedSection &typed, SectionKind kind, std::uint16_t knownBits)
{
    BoxFlags known{};
    for (std::size_t i = 0; i < boxMembers<bool>.size(); ++i)
        known[SectionBox(i)] = (knownBits >> i) & 1u;
    constexpr BoxFlags all{true, true, true, true, true, true, true, true, true};
    const BoxFlags some = sectionFaults(typed, kind, known);
    const BoxFlags every = sectionFaults(typed, kind, all);
    const BoxFlags used = usedBoxes(kind);
    for (std::size_t i = 0; i < boxMembers<bool>.size(); ++i) {
        const SectionBox box = SectionBox(i);
        if (some[box] && !(known[box] && used[box]))
            fuzz::fail("only a known input the kind uses is at fault", QString::number(i));
        if (some[box] && !every[box])
            fuzz::fail("an input at fault among some known is at fault among all",
                       QString::number(i));
    }
}

// A value within lo..hi taken from the significand bits of a fuzzed double.
double within(double raw, double lo, double hi)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &raw, sizeof bits);
    const double fraction = static_cast<double>(bits >> 11) * 0x1p-53;
    return lo + (hi - lo) * fraction;
}

void makeOrdinary(TypedSection &typed)
{
    typed.h = within(typed.h, 0.2, 3);
    typed.b = within(typed.b, 0.1, 1);
    typed.hi = within(typed.hi, 0.05, 0.5);
    typed.bi = typed.b + within(typed.bi, 0, 3);
    typed.agl = within(typed.agl, 1, 200);
    typed.agy = within(typed.agy, 1, 200);
    typed.bcl = within(typed.bcl, 2, 10);
    typed.bcy = within(typed.bcy, 2, 10);
    typed.mj = within(typed.mj, 1, 2000);
}

struct Reference {
    long double sigmaC, sigmaS, sigmaSPrime;
};

// The stresses of the cracked transformed section: the compressed concrete
// (the flange's width down to hi, the rib's below), the compressive steel of a
// rectangular section and the tensile steel, transformed with n.
Reference referenceStresses(const SectionInput &in, SectionKind kind)
{
    using Wide = long double;
    const bool tee = kind == SectionKind::tee;
    const Wide n = in.modRatio, b = in.b, hi = in.hi, bi = in.bi, agl = in.agl, h0 = in.h0,
               mj = in.mj;
    const Wide agy = tee ? 0 : Wide(in.agy), bcy = in.bcy;
    const Wide top = tee ? bi : b; // the compressed width at the top
    const auto below = [&](Wide x) { return tee && x > hi ? x - hi : Wide(0); };
    const auto firstMoment = [&](Wide x) {
        return (top * x * x / 2) - ((top - b) * below(x) * below(x) / 2) + (n * agy * (x - bcy))
            - (n * agl * (h0 - x));
    };
    Wide low = 0, high = h0;
    for (int i = 0; i < 200; ++i) {
        const Wide mid = (low + high) / 2;
        (firstMoment(mid) < 0 ? low : high) = mid;
    }
    const Wide x = (low + high) / 2;
    const Wide I0 = (top * x * x * x / 3) - ((top - b) * below(x) * below(x) * below(x) / 3)
        + (n * agy * (x - bcy) * (x - bcy)) + (n * agl * (h0 - x) * (h0 - x));
    return {mj * x / I0, n * mj * (h0 - x) / I0, tee ? 0 : n * mj * (x - bcy) / I0};
}

// A stress floored to thousandths, against its reference: within a thousandth
// below it, up to a relative 1E-9 for the roundings of both computations.
bool matchesReference(double floored, long double reference)
{
    const long double slack = 1e-9L * std::fabs(reference) + 1e-9L;
    return floored <= reference + slack && floored > reference - 0.001L - slack;
}

bool closeTo(double a, double b)
{
    return std::fabs(a - b) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TypedSection typed{};
    for (double *field : {&typed.h, &typed.b, &typed.hi, &typed.bi, &typed.agl, &typed.agy,
                          &typed.bcl, &typed.bcy, &typed.mj})
        *field = fuzz::takeDouble(data, size);
    const std::uint8_t grades = fuzz::takeByte(data, size);
    const std::uint8_t kindByte = fuzz::takeByte(data, size);

    // One past each table is a name that matches no row: zero constants.
    const std::size_t concreteRow = grades % (concreteGrades.size() + 1);
    const std::size_t steelRow = (grades / 8) % (steelGrades.size() + 1);
    const ConcreteConstants concrete = concreteRow < concreteGrades.size()
        ? lookupConcreteGrade(concreteGrades[concreteRow].name)
        : lookupConcreteGrade("");
    const int allowSteel = steelRow < steelGrades.size()
        ? lookupSteelGrade(steelGrades[steelRow].name)
        : lookupSteelGrade("");
    const SectionKind kind = kindByte % 3 == 0 ? SectionKind::rectangular
        : kindByte % 3 == 1                    ? SectionKind::tee
                                               : SectionKind::none;
    const bool ordinary = fuzz::takeByte(data, size) % 2 == 1 && concreteRow < concreteGrades.size()
        && kind != SectionKind::none;
    const std::uint8_t knownLow = fuzz::takeByte(data, size);
    const std::uint16_t knownBits = std::uint16_t(knownLow | fuzz::takeByte(data, size) << 8);
    if (ordinary)
        makeOrdinary(typed);

    const std::initializer_list<double> typedValues{
        typed.h, typed.b, typed.hi, typed.bi, typed.agl, typed.agy, typed.bcl, typed.bcy, typed.mj};
    for (double v : typedValues) {
        checkFloor(v);
        checkCube(v);
    }
    checkFaultsAmongKnown(typed, kind, knownBits);
    const auto typedText = [&] {
        return QStringLiteral("h %1 b %2 hi %3 bi %4 agl %5 agy %6 bcl %7 bcy %8 mj %9 kind %10")
            .arg(fuzz::show(typed.h), fuzz::show(typed.b), fuzz::show(typed.hi),
                 fuzz::show(typed.bi), fuzz::show(typed.agl), fuzz::show(typed.agy),
                 fuzz::show(typed.bcl), fuzz::show(typed.bcy), fuzz::show(typed.mj))
            .arg(kindByte % 3);
    };

    const std::optional<SectionInput> input = toSectionInput(typed, concrete, allowSteel, kind);
    constexpr BoxFlags all{true, true, true, true, true, true, true, true, true};
    const bool atFault = sectionFaults(typed, kind, all).any();
    const bool finite = std::all_of(typedValues.begin(), typedValues.end(),
                                    [](double v) { return std::isfinite(v); });
    if (kind != SectionKind::none && finite && atFault == input.has_value())
        fuzz::fail("toSectionInput gives an input exactly when no box is at fault", typedText());
    if (!input)
        return 0;
    if (atFault)
        fuzz::fail("toSectionInput gives no input with a box at fault", typedText());
    for (double v : {input->h, input->b, input->hi, input->bi, input->agl, input->agy, input->bcl,
                     input->bcy, input->h0, input->mj}) {
        if (!std::isfinite(v))
            fuzz::fail("toSectionInput gives finite values or none", fuzz::show(v));
    }
    if (kind != SectionKind::none) {
        const BoxFlags used = usedBoxes(kind);
        const std::initializer_list<std::pair<bool, double>> values{
            {used.h, input->h},     {used.b, input->b},     {used.hi, input->hi},
            {used.bi, input->bi},   {used.agl, input->agl}, {used.agy, input->agy},
            {used.bcl, input->bcl}, {used.bcy, input->bcy}, {used.mj, input->mj}};
        for (const auto &[isUsed, v] : values) {
            if (isUsed && v < 0)
                fuzz::fail("a section input has no negative value in a box its kind uses",
                           fuzz::show(v));
        }
        if (!(input->h0 > 0))
            fuzz::fail("a section input has its tensile steel inside the member",
                       fuzz::show(input->h0));
        if (kind == SectionKind::rectangular && input->agy > 0
            && (typed.bcy + typed.bcl) / 100 > typed.h)
            fuzz::fail("a section input has no compressive bar below its tensile steel",
                       fuzz::show(input->bcy));
    }
    const auto normal = [](double v) {
        return std::fabs(v) >= std::numeric_limits<double>::min() * 1e4 && std::fabs(v) < 1e300;
    };
    for (const auto &[m, cm, factor] :
         {std::tuple{input->agl, typed.agl, 10000.0}, std::tuple{input->agy, typed.agy, 10000.0},
          std::tuple{input->bcl, typed.bcl, 100.0}, std::tuple{input->bcy, typed.bcy, 100.0}}) {
        if (normal(cm) && !closeTo(m * factor, cm))
            fuzz::fail("toSectionInput converts cm2 to m2 and cm to m",
                       fuzz::show(cm) + QStringLiteral(" → ") + fuzz::show(m));
    }
    if (input->h != typed.h || input->b != typed.b || input->hi != typed.hi || input->bi != typed.bi
        || input->mj != typed.mj)
        fuzz::fail("toSectionInput keeps the values in m and kN·m as typed", fuzz::show(typed.h));
    if (std::fabs((input->h0 + input->bcl) - input->h) > 2 * std::numeric_limits<double>::epsilon()
            * (std::fabs(input->h) + std::fabs(input->bcl)))
        fuzz::fail("h0 is h − a", fuzz::show(input->h0));

    const std::optional<SectionResult> result = computeSectionStresses(*input, kind);
    if (!result)
        return 0;
    const auto where = [&] {
        return typedText()
            + QStringLiteral(" grades %1 → %2 %3 %4")
                  .arg(grades)
                  .arg(fuzz::show(result->ysh), fuzz::show(result->ysgl), fuzz::show(result->ysgy));
    };
    for (double stress : {result->ysh, result->ysgl, result->ysgy}) {
        if (const char *broken = brokenStressProperty(stress))
            fuzz::fail(broken, where());
    }
    if (kind == SectionKind::tee && result->ysgy != 0)
        fuzz::fail("a T-section's compressive steel stress is 0", where());
    if (kind == SectionKind::rectangular && input->agy == 0 && result->ysgy != 0)
        fuzz::fail("a rectangular section's compressive steel stress without compressive steel "
                   "is 0",
                   where());
    if (kind == SectionKind::none
        && (result->ysh != 0 || result->ysgl != 0 || result->ysgy != 0 || !result->passed))
        fuzz::fail("no section kind gives three zeros that pass", where());
    const bool withinAllowables = result->ysh <= input->allowConcrete
        && result->ysgl <= input->allowSteel && result->ysgy <= input->allowSteel;
    if (result->passed != withinAllowables)
        fuzz::fail("a section passes exactly when every stress is at most its allowable one",
                   where());
    if (ordinary) {
        const Reference reference = referenceStresses(*input, kind);
        if (!matchesReference(result->ysh, reference.sigmaC)
            || !matchesReference(result->ysgl, reference.sigmaS)
            || !matchesReference(result->ysgy, reference.sigmaSPrime))
            fuzz::fail("the stresses are those of the cracked transformed section",
                       where()
                           + QStringLiteral(", reference %1 %2 %3")
                                 .arg(double(reference.sigmaC), 0, 'g', 17)
                                 .arg(double(reference.sigmaS), 0, 'g', 17)
                                 .arg(double(reference.sigmaSPrime), 0, 'g', 17));
    }
    return 0;
}
