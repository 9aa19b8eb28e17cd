// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "section.h"

#include "exact_power.h"

#include <cmath>

namespace {

// Raised by Checked at the first operation that fails; computeSectionStresses
// catches it and gives no result.
struct ArithmeticFailure { };

// A double whose every operation is checked: a zero divisor, the square root of a
// negative number and any value beyond the double range raise ArithmeticFailure.
// A zero divisor and a negative radicand are refused before the operation, although
// the range check would also catch the inf or nan they produce. Each operator
// performs exactly one double operation, so a formula written with it keeps its
// grouping and its rounding.
class Checked
{
public:
    Checked(double value)
        : value_(value) // implicit, so that constants read as written: b / 2
    {
        if (!std::isfinite(value_))
            throw ArithmeticFailure{};
    }

    double value() const { return value_; }

    friend Checked operator+(Checked a, Checked b) { return a.value_ + b.value_; }
    friend Checked operator-(Checked a, Checked b) { return a.value_ - b.value_; }
    friend Checked operator*(Checked a, Checked b) { return a.value_ * b.value_; }
    friend Checked operator/(Checked a, Checked b)
    {
        if (b.value_ == 0.0)
            throw ArithmeticFailure{};
        return a.value_ / b.value_;
    }
    friend Checked operator-(Checked a) { return -a.value_; }

    friend Checked sqrt(Checked a)
    {
        if (a.value_ < 0.0)
            throw ArithmeticFailure{};
        return std::sqrt(a.value_);
    }
    // Powers evaluated as powers, not as repeated multiplication: the exact
    // power rounded once (exact_power.h), the same on every platform.
    friend Checked square(Checked base) { return squared(base.value_); }
    friend Checked cube(Checked base) { return cubed(base.value_); }

private:
    double value_;
};

// Neutral axis from A·x² + B·x + C = 0 (compressed concrete, transformed
// compressive and tensile steel), then the cracked moment of inertia.
SectionWorking rectangularWorking(const SectionInput &in)
{
    const Checked n = in.modRatio;
    const Checked b = in.b;
    const Checked agl = in.agl;
    const Checked agy = in.agy;
    const Checked bcy = in.bcy;
    const Checked h0 = in.h0;
    const Checked mj = in.mj;

    const Checked A = b / 2;
    const Checked B = (n * agy) + (n * agl);
    const Checked C = (((-n) * agy) * bcy) - ((n * agl) * h0);
    const Checked D = (B * B) - ((4 * A) * C);
    const Checked x = (((-B) + sqrt(D)) / 2) / A;

    // The cube is three successive products, the squares products of the
    // repeated difference, as the rectangle's formula writes them; the
    // T-section's formula writes powers instead (teeWorking). The two ways
    // round differently in the last bits, which the flooring to thousandths
    // can show, so neither is written as the other.
    const Checked concrete = (((b * x) * x) * x) / 3;
    const Checked compressive = ((n * agy) * (x - bcy)) * (x - bcy);
    const Checked tensile = ((n * agl) * (h0 - x)) * (h0 - x);
    const Checked I0 = (concrete + compressive) + tensile;

    // Without compressive reinforcement (an area of 0, also -0) there is no bar
    // to stress: its stress is 0, as in a T-section, and not the stress of the
    // concrete at the cover a', which would fail a section for a bar it lacks.
    const Checked ysgy = agy.value() == 0 ? Checked(0.0) : ((n * mj) * (x - bcy)) / I0;
    const Checked ysh = (mj * x) / I0;
    const Checked ysgl = ((n * mj) * (h0 - x)) / I0;
    return {.axis = AxisCase::rectangular,
            .A = A.value(),
            .B = B.value(),
            .C = C.value(),
            .firstX = x.value(),
            .J = 0.0,
            .K = 0.0,
            .x = x.value(),
            .I0Concrete = concrete.value(),
            .I0Second = compressive.value(),
            .I0Steel = tensile.value(),
            .I0 = I0.value(),
            .ysh = ysh.value(),
            .ysgl = ysgl.value(),
            .ysgy = ysgy.value()};
}

// The axis is first found for a compressed zone as wide as the flange. When it lies
// within the flange (x <= hi) it stands; below the flange it is found again with the
// rib width under the flange, as the positive root of x² + 2J·x - K = 0. The cubes
// and squares of I0 are powers, each rounded once (cube(), square()), as this
// formula writes them.
SectionWorking teeWorking(const SectionInput &in)
{
    const Checked n = in.modRatio;
    const Checked b = in.b;
    const Checked hi = in.hi;
    const Checked bi = in.bi;
    const Checked agl = in.agl;
    const Checked h0 = in.h0;
    const Checked mj = in.mj;

    const Checked A = bi / 2;
    const Checked B = n * agl;
    const Checked C = ((-n) * agl) * h0;
    const Checked D = (B * B) - ((4 * A) * C);
    const Checked flangeX = (((-B) + sqrt(D)) / 2) / A;

    AxisCase axis = AxisCase::flange;
    Checked J = 0.0;
    Checked K = 0.0;
    Checked x = flangeX;
    Checked I0Concrete = 0.0;
    Checked I0Second = 0.0;
    Checked I0Steel = 0.0;
    Checked I0 = 0.0;
    if (flangeX.value() <= hi.value()) {
        I0Concrete = (bi * cube(flangeX)) / 3;
        I0Steel = (n * agl) * square(h0 - flangeX);
        I0 = I0Concrete + I0Steel;
    } else {
        axis = AxisCase::web;
        J = ((n * agl) + (hi * (bi - b))) / b;
        K = (((hi * hi) * (bi - b)) + (((2 * n) * agl) * h0)) / b;
        x = (-J) + sqrt((J * J) + K);
        I0Concrete = (bi * cube(x)) / 3;
        I0Second = ((bi - b) * cube(x - hi)) / 3;
        I0Steel = (n * agl) * square(h0 - x);
        I0 = (I0Concrete - I0Second) + I0Steel;
    }
    const Checked ysh = (mj * x) / I0;
    const Checked ysgl = ((n * mj) * (h0 - x)) / I0;
    return {.axis = axis,
            .A = A.value(),
            .B = B.value(),
            .C = C.value(),
            .firstX = flangeX.value(),
            .J = J.value(),
            .K = K.value(),
            .x = x.value(),
            .I0Concrete = I0Concrete.value(),
            .I0Second = I0Second.value(),
            .I0Steel = I0Steel.value(),
            .I0 = I0.value(),
            .ysh = ysh.value(),
            .ysgl = ysgl.value(),
            .ysgy = 0.0};
}

SectionInput converted(const TypedSection &typed, ConcreteConstants concrete, int allowSteel)
{
    SectionInput input{};
    for (const SectionBoxRule &rule : sectionBoxes)
        input.*rule.field = typed[rule.box] / rule.divisor;
    input.h0 = input.h - input.bcl;
    input.modRatio = static_cast<double>(concrete.modRatio);
    input.allowConcrete = static_cast<double>(concrete.allowConcrete);
    input.allowSteel = static_cast<double>(allowSteel);
    return input;
}

} // namespace

BoxFlags usedBoxes(SectionKind kind)
{
    BoxFlags used{};
    for (const SectionBoxRule &rule : sectionBoxes)
        used[rule.box] = rule.usedBy(kind);
    return used;
}

// Each fault departs on purpose from putting every typed number into the
// formulas as it stands, where the formulas would give a stress for a member
// that does not exist: no member has a negative size, area, cover or moment,
// and a negative stress passes any comparison; with h0 <= 0 the tensile steel
// lies outside the member; a compressive bar below the tensile steel is in
// tension. A fault gives no section, and so no verdict.
BoxFlags sectionFaults(const TypedSection &typed, SectionKind kind, BoxFlags known)
{
    BoxFlags faults{};
    for (const SectionBoxRule &rule : sectionBoxes)
        faults[rule.box] = known[rule.box] && rule.usedBy(kind) && typed[rule.box] < 0;
    const bool heightAndCover = known.h && known.bcl && !faults.h && !faults.bcl;
    if (kind == SectionKind::none || !heightAndCover)
        return faults;

    const SectionInput input = converted(typed, {0, 0}, 0);
    // A section has its tensile steel inside it.
    if (!(input.h0 > 0)) {
        faults.h = true;
        faults.bcl = true;
        return faults;
    }
    // A compressive bar lies no deeper than the tensile steel (a' <= h0): one
    // below it is in tension, and its negative stress would pass whatever its
    // size. a' > h0 is tested as a' + a > h in the units typed, so that an a'
    // typed as h - a (56 cm under 0.6 m less 4 cm) lies at the tensile steel,
    // not below it by the rounding of h0.
    if (kind == SectionKind::rectangular && known.agy && known.bcy && !faults.agy && !faults.bcy
        && input.agy > 0 && (typed.bcy + typed.bcl) / 100 > typed.h)
        faults.bcy = true;
    return faults;
}

std::optional<SectionInput> toSectionInput(const TypedSection &typed, ConcreteConstants concrete,
                                           int allowSteel, SectionKind kind)
{
    constexpr BoxFlags all = [] {
        BoxFlags flags{};
        for (const SectionBoxRule &rule : sectionBoxes)
            flags[rule.box] = true;
        return flags;
    }();
    if (sectionFaults(typed, kind, all).any())
        return std::nullopt;
    const SectionInput input = converted(typed, concrete, allowSteel);
    if (!std::isfinite(input.h0))
        return std::nullopt;
    for (const SectionBoxRule &rule : sectionBoxes) {
        if (!std::isfinite(input.*rule.field))
            return std::nullopt;
    }
    return input;
}

std::optional<SectionWorking> computeSectionWorking(const SectionInput &input, SectionKind kind)
{
    if (kind == SectionKind::none)
        return std::nullopt;
    try {
        return kind == SectionKind::rectangular ? rectangularWorking(input) : teeWorking(input);
    } catch (const ArithmeticFailure &) {
        return std::nullopt;
    }
}

std::optional<SectionResult> computeSectionStresses(const SectionInput &input, SectionKind kind)
{
    if (kind == SectionKind::none)
        return SectionResult{0.0, 0.0, 0.0, true};

    const std::optional<SectionWorking> working = computeSectionWorking(input, kind);
    if (!working)
        return std::nullopt;
    return sectionResultOf(input, *working);
}

std::optional<SectionResult> sectionResultOf(const SectionInput &input,
                                             const SectionWorking &working)
{
    const std::optional<double> ysh = floorToThousandths(working.ysh);
    const std::optional<double> ysgl = floorToThousandths(working.ysgl);
    const std::optional<double> ysgy = floorToThousandths(working.ysgy);
    if (!ysh || !ysgl || !ysgy)
        return std::nullopt;

    // The floored values are compared; equality passes, and the one allowable steel
    // stress bounds both steel stresses.
    const bool passed
        = *ysh <= input.allowConcrete && *ysgl <= input.allowSteel && *ysgy <= input.allowSteel;
    return SectionResult{*ysh, *ysgl, *ysgy, passed};
}

std::optional<double> floorToThousandths(double v)
{
    const double scaled = v * 1000;
    if (!std::isfinite(scaled))
        return std::nullopt;
    // Adding +0 turns a -0 (a zero moment times a negative lever arm) into +0 and
    // leaves every other value as it is, so a zero stress never shows a sign.
    return std::floor(scaled) / 1000 + 0.0;
}
