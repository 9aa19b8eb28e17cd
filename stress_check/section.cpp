// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "section.h"

#include "exact_power.h"

#include <cmath>
#include <initializer_list>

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

// The working of one computation, as it goes.
struct Working {
    AxisCase axis;
    Checked A, B, C; // the first neutral-axis equation A·x² + B·x + C = 0
    Checked firstX; // its positive root
    Checked J, K; // the web case's x² + 2J·x - K = 0; 0 in the other cases
    Checked x; // neutral-axis depth
    Checked I0Concrete, I0Second, I0Steel; // the terms of I0
    Checked I0; // cracked moment of inertia
    Checked sigmaC; // concrete at the compressed face
    Checked sigmaS; // tensile reinforcement
    Checked sigmaSPrime; // compressive reinforcement
};

// Neutral axis from A·x² + B·x + C = 0 (compressed concrete, transformed
// compressive and tensile steel), then the cracked moment of inertia.
Working rectangularStresses(const SectionInput &in)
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

    // The cube is three successive products, the squares products of the repeated difference.
    const Checked concrete = (((b * x) * x) * x) / 3;
    const Checked compressive = ((n * agy) * (x - bcy)) * (x - bcy);
    const Checked tensile = ((n * agl) * (h0 - x)) * (h0 - x);
    const Checked I0 = (concrete + compressive) + tensile;

    // Without compressive reinforcement (an area of 0, also -0) there is no bar
    // to stress: its stress is 0, as in a T-section, and not the stress of the
    // concrete at the cover a', which would fail a section for a bar it lacks.
    const Checked sigmaSPrime = agy.value() == 0 ? Checked(0.0) : ((n * mj) * (x - bcy)) / I0;
    return {.axis = AxisCase::rectangular,
            .A = A,
            .B = B,
            .C = C,
            .firstX = x,
            .J = 0.0,
            .K = 0.0,
            .x = x,
            .I0Concrete = concrete,
            .I0Second = compressive,
            .I0Steel = tensile,
            .I0 = I0,
            .sigmaC = (mj * x) / I0,
            .sigmaS = ((n * mj) * (h0 - x)) / I0,
            .sigmaSPrime = sigmaSPrime};
}

// The axis is first found for a compressed zone as wide as the flange. When it lies
// within the flange (x <= hi) it stands; below the flange it is found again with the
// rib width under the flange, as the positive root of x² + 2J·x - K = 0.
Working teeStresses(const SectionInput &in)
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

    Working w{.axis = AxisCase::flange,
              .A = A,
              .B = B,
              .C = C,
              .firstX = flangeX,
              .J = 0.0,
              .K = 0.0,
              .x = flangeX,
              .I0Concrete = 0.0,
              .I0Second = 0.0,
              .I0Steel = 0.0,
              .I0 = 0.0,
              .sigmaC = 0.0,
              .sigmaS = 0.0,
              .sigmaSPrime = 0.0};
    if (flangeX.value() <= hi.value()) {
        w.I0Concrete = (bi * cube(flangeX)) / 3;
        w.I0Steel = (n * agl) * square(h0 - flangeX);
        w.I0 = w.I0Concrete + w.I0Steel;
    } else {
        w.axis = AxisCase::web;
        w.J = ((n * agl) + (hi * (bi - b))) / b;
        w.K = (((hi * hi) * (bi - b)) + (((2 * n) * agl) * h0)) / b;
        w.x = (-w.J) + sqrt((w.J * w.J) + w.K);
        w.I0Concrete = (bi * cube(w.x)) / 3;
        w.I0Second = ((bi - b) * cube(w.x - hi)) / 3;
        w.I0Steel = (n * agl) * square(h0 - w.x);
        w.I0 = (w.I0Concrete - w.I0Second) + w.I0Steel;
    }
    w.sigmaC = (mj * w.x) / w.I0;
    w.sigmaS = ((n * mj) * (h0 - w.x)) / w.I0;
    return w;
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

SectionInput converted(const TypedSection &typed, ConcreteConstants concrete, int allowSteel)
{
    const double bcl = typed.bcl / 100;
    return {
        .h = typed.h,
        .b = typed.b,
        .hi = typed.hi,
        .bi = typed.bi,
        .agl = typed.agl / 10000,
        .agy = typed.agy / 10000,
        .bcl = bcl,
        .bcy = typed.bcy / 100,
        .h0 = typed.h - bcl,
        .mj = typed.mj,
        .modRatio = static_cast<double>(concrete.modRatio),
        .allowConcrete = static_cast<double>(concrete.allowConcrete),
        .allowSteel = static_cast<double>(allowSteel),
    };
}

} // namespace

BoxFlags usedBoxes(SectionKind kind)
{
    switch (kind) {
    case SectionKind::rectangular:
        return {true, true, false, false, true, true, true, true, true};
    case SectionKind::tee:
        return {true, true, true, true, true, false, true, false, true};
    case SectionKind::none:
        break;
    }
    return {false, false, false, false, false, false, false, false, false};
}

// Each fault departs on purpose from putting every typed number into the
// formulas as it stands, where the formulas would give a stress for a member
// that does not exist: no member has a negative size, area, cover or moment,
// and a negative stress passes any comparison; with h0 <= 0 the tensile steel
// lies outside the member; a compressive bar below the tensile steel is in
// tension. A fault gives no section, and so no verdict.
BoxFlags sectionFaults(const TypedSection &typed, SectionKind kind, BoxFlags known)
{
    const BoxFlags used = usedBoxes(kind);
    const auto negative
        = [](bool isKnown, bool isUsed, double value) { return isKnown && isUsed && value < 0; };
    BoxFlags faults{
        .h = negative(known.h, used.h, typed.h),
        .b = negative(known.b, used.b, typed.b),
        .hi = negative(known.hi, used.hi, typed.hi),
        .bi = negative(known.bi, used.bi, typed.bi),
        .agl = negative(known.agl, used.agl, typed.agl),
        .agy = negative(known.agy, used.agy, typed.agy),
        .bcl = negative(known.bcl, used.bcl, typed.bcl),
        .bcy = negative(known.bcy, used.bcy, typed.bcy),
        .mj = negative(known.mj, used.mj, typed.mj),
    };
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
    constexpr BoxFlags all{true, true, true, true, true, true, true, true, true};
    if (sectionFaults(typed, kind, all).any())
        return std::nullopt;
    const SectionInput input = converted(typed, concrete, allowSteel);
    if (!allFinite({input.h, input.b, input.hi, input.bi, input.agl, input.agy, input.bcl,
                    input.bcy, input.h0, input.mj}))
        return std::nullopt;
    return input;
}

std::optional<SectionWorking> computeSectionWorking(const SectionInput &input, SectionKind kind)
{
    if (kind == SectionKind::none)
        return std::nullopt;
    try {
        const Working w
            = kind == SectionKind::rectangular ? rectangularStresses(input) : teeStresses(input);
        return SectionWorking{w.axis,
                              w.A.value(),
                              w.B.value(),
                              w.C.value(),
                              w.firstX.value(),
                              w.J.value(),
                              w.K.value(),
                              w.x.value(),
                              w.I0Concrete.value(),
                              w.I0Second.value(),
                              w.I0Steel.value(),
                              w.I0.value(),
                              w.sigmaC.value(),
                              w.sigmaS.value(),
                              w.sigmaSPrime.value()};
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
    const std::optional<double> ysh = floorToThousandths(working.sigmaC);
    const std::optional<double> ysgl = floorToThousandths(working.sigmaS);
    const std::optional<double> ysgy = floorToThousandths(working.sigmaSPrime);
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
