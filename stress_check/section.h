// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#pragma once

// The cracked-section computation of Kelvane: from a member's section, its
// reinforcement, the maximum moment and the grade constants, the concrete stress,
// the two steel stresses (floored to thousandths of a kPa) and the verdict.
// Plain C++, no Qt; every operation is evaluated in the order its formula groups it.

#include "grades.h"

#include <optional>

enum class SectionKind { rectangular, tee, none };

// The nine values as typed in the window: areas in cm2, covers in cm, lengths in m,
// the moment in kN·m.
struct TypedSection {
    double h, b, hi, bi, agl, agy, bcl, bcy, mj;
};

// One section in computing units: lengths and covers in m, areas in m2, the moment
// in kN·m, the allowable stresses in kPa.
struct SectionInput {
    double h; // height from the compressed to the tensile face (rib height of a T-section)
    double b; // width (rib width of a T-section)
    double hi; // flange height of a T-section
    double bi; // flange width of a T-section
    double agl; // area of the tensile reinforcement
    double agy; // area of the compressive reinforcement
    double bcl; // cover of the tensile reinforcement
    double bcy; // cover of the compressive reinforcement
    double h0; // effective depth, h - bcl
    double mj; // maximum bending moment
    double modRatio; // modular ratio n
    double allowConcrete; // allowable concrete stress
    double allowSteel; // allowable steel stress, tensile and compressive
};

// One flag for each of the nine boxes.
struct BoxFlags {
    bool h, b, hi, bi, agl, agy, bcl, bcy, mj;

    bool any() const { return h || b || hi || bi || agl || agy || bcl || bcy || mj; }
};

// The boxes the computation of a section kind uses: a rectangular section all
// but the flange's, a T-section all but the compressive reinforcement's, no
// section none.
BoxFlags usedBoxes(SectionKind kind);

// The boxes whose values describe no section of the kind, tested among the
// `known` boxes alone (those whose text gave a number):
// - a negative value in a box the kind uses (a zero, also -0, stays);
// - for a tensile cover at or beyond the member's height (h0 <= 0), the cover
//   and the height, when neither is negative;
// - for a compressive bar below the tensile steel (a rectangular section with
//   a compressive area above 0 and a' > h0), the compressive cover.
// None for SectionKind::none.
BoxFlags sectionFaults(const TypedSection &typed, SectionKind kind, BoxFlags known);

// Converts the typed values (areas / 10000, covers / 100, h0 = h - converted bcl)
// and adds the grade constants. Empty when a value lies beyond the double range,
// and when the values describe no section of that kind (sectionFaults).
std::optional<SectionInput> toSectionInput(const TypedSection &typed, ConcreteConstants concrete,
                                           int allowSteel, SectionKind kind);

struct SectionResult {
    double ysh; // concrete compressive stress at the compressed face, kPa
    double ysgl; // stress of the tensile reinforcement, kPa
    double ysgy; // stress of the compressive reinforcement, kPa; 0 for a T-section and
        // for a rectangular section without compressive reinforcement
    bool passed; // all three within their allowable stresses
};

// Where the neutral axis lies: in a rectangular section, or in a T-section
// within its flange or below it in the web.
enum class AxisCase { rectangular, flange, web };

// The working of a section's computation: the case taken, the neutral-axis
// depth x (m), the cracked moment of inertia I0 (m4) and the three stresses
// before flooring (kPa), computed by the same operations in the same order as
// computeSectionStresses, which takes its result from here.
struct SectionWorking {
    AxisCase axis;
    // The neutral-axis equation solved first, A·x² + B·x + C = 0: the whole
    // section's for a rectangle, that of a compressed zone as wide as the flange
    // for a T-section; and its positive root, which a T-section tests against
    // the flange height.
    double A, B, C;
    double firstX;
    // The web case's equation x² + 2J·x - K = 0; 0 in the other cases.
    double J, K;
    double x;
    // The terms of I0: the compressed concrete (as wide as the flange for a
    // T-section); the compressive steel of a rectangle, or in the web case the
    // part beside the web below the flange, which is subtracted (0 in the
    // flange case); the tensile steel.
    double I0Concrete, I0Second, I0Steel;
    double I0;
    double sigmaC;
    double sigmaS;
    double sigmaSPrime;
};

// Empty when an operation fails, and for SectionKind::none, which computes
// nothing.
std::optional<SectionWorking> computeSectionWorking(const SectionInput &input, SectionKind kind);

// The three stresses floored to thousandths and the verdict. Empty when an
// operation fails: a zero divisor (0/0 included), the square root of a negative
// number, or a result beyond the double range. SectionKind::none computes nothing
// and gives three zeros that pass.
std::optional<SectionResult> computeSectionStresses(const SectionInput &input, SectionKind kind);

// The result of a computed working: its three stresses floored to thousandths
// and the verdict. Empty when a floored stress lies beyond the double range.
std::optional<SectionResult> sectionResultOf(const SectionInput &input,
                                             const SectionWorking &working);

// floor(v * 1000) / 1000, the floor taken towards minus infinity. Empty when
// v * 1000 lies beyond the double range. A zero comes out as +0, never as -0.
std::optional<double> floorToThousandths(double v);
