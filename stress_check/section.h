// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#pragma once

// The cracked-section computation of Kelvane: from a member's section, its
// reinforcement, the maximum moment and the grade constants, the concrete stress,
// the two steel stresses (floored to thousandths of a kPa) and the verdict.
// Plain C++, no Qt; every operation is evaluated in the order its formula groups it.
//
// The nine typed inputs are described once, in sectionBoxes below: the field
// each converts to, its units, whether it may be left empty and which section
// kinds use it. Their reading, their faults and the calculation sheet's rows
// follow from that table; the window's box for each input is named in the form.

#include "grades.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>

enum class SectionKind { rectangular, tee, none };

// One section in computing units: lengths and covers in m, areas in m2, the moment
// in kN·m, the allowable stresses in kPa.
struct SectionInput {
    // Height from the compressed to the tensile face; of a T-section the whole
    // height, flange included, although the window's caption for the T-section
    // calls that box the rib's height (梁肋高度).
    double h;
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

// The nine numeric inputs, in the window's order: the section, the
// reinforcement, then the moment. Each is named as the field of SectionInput
// it becomes.
enum class SectionBox : std::size_t { h, b, hi, bi, agl, agy, bcl, bcy, mj };

template<typename T>
struct PerBox;

// The members of PerBox in the order of SectionBox.
template<typename T>
inline constexpr auto boxMembers = std::to_array<T PerBox<T>::*>({
    &PerBox<T>::h,
    &PerBox<T>::b,
    &PerBox<T>::hi,
    &PerBox<T>::bi,
    &PerBox<T>::agl,
    &PerBox<T>::agy,
    &PerBox<T>::bcl,
    &PerBox<T>::bcy,
    &PerBox<T>::mj,
});

// One T for each of the nine inputs, by name (typed.h) or by input (typed[box]).
template<typename T>
struct PerBox {
    T h, b, hi, bi, agl, agy, bcl, bcy, mj;

    constexpr T &operator[](SectionBox box)
    {
        return this->*boxMembers<T>[static_cast<std::size_t>(box)];
    }
    constexpr const T &operator[](SectionBox box) const
    {
        return this->*boxMembers<T>[static_cast<std::size_t>(box)];
    }

    // Whether any input is flagged.
    constexpr bool any() const requires std::same_as<T, bool>
    {
        for (bool PerBox::*member : boxMembers<bool>) {
            if (this->*member)
                return true;
        }
        return false;
    }

    bool operator==(const PerBox &) const = default;
};
static_assert(sizeof(PerBox<char>) == boxMembers<char>.size(), "one member for each input");

// The nine values as typed in the window: areas in cm2, covers in cm, lengths in m,
// the moment in kN·m.
using TypedSection = PerBox<double>;

// One flag for each of the nine inputs.
using BoxFlags = PerBox<bool>;

// What the computation makes of a typed input, and when it uses it.
struct SectionBoxRule {
    SectionBox box;
    double SectionInput::*field; // the field it converts to
    std::string_view typedUnit; // UTF-8, as typed, as a sheet writes it (cm²)
    std::string_view unit; // UTF-8, in the computation
    double divisor; // the field is the typed value / divisor
    // Whether an empty box says "none" and reads 0: the compressive
    // reinforcement may be left out.
    bool mayBeEmpty;
    bool rectangular, tee; // the section kinds whose computation uses it

    constexpr bool usedBy(SectionKind kind) const
    {
        switch (kind) {
        case SectionKind::rectangular:
            return rectangular;
        case SectionKind::tee:
            return tee;
        case SectionKind::none:
            break;
        }
        return false;
    }
};

// The nine inputs, in the order of SectionBox. A rectangular section uses all
// but the flange's, a T-section all but the compressive reinforcement's.
// clang-format off
inline constexpr auto sectionBoxes = std::to_array<SectionBoxRule>({
    //  input            field               typed   unit    divisor  may be empty  rectangular  tee
    {SectionBox::h,   &SectionInput::h,   "m",    "m",    1,       false,        true,        true},
    {SectionBox::b,   &SectionInput::b,   "m",    "m",    1,       false,        true,        true},
    {SectionBox::hi,  &SectionInput::hi,  "m",    "m",    1,       false,        false,       true},
    {SectionBox::bi,  &SectionInput::bi,  "m",    "m",    1,       false,        false,       true},
    {SectionBox::agl, &SectionInput::agl, "cm²",  "m²",   10000,   false,        true,        true},
    {SectionBox::agy, &SectionInput::agy, "cm²",  "m²",   10000,   true,         true,        false},
    {SectionBox::bcl, &SectionInput::bcl, "cm",   "m",    100,     false,        true,        true},
    {SectionBox::bcy, &SectionInput::bcy, "cm",   "m",    100,     true,         true,        false},
    {SectionBox::mj,  &SectionInput::mj,  "kN·m", "kN·m", 1,       false,        true,        true},
});
// clang-format on

// Whether a table joins one row to each input, in the order of SectionBox:
// the rules above, and each table beside them that adds a fact of its own
// (the window's box, the sheet's name), checked while it compiles.
template<typename Row, std::size_t N>
consteval bool oneRowForEachInput(const std::array<Row, N> &rows, SectionBox Row::*input)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].*input != static_cast<SectionBox>(i))
            return false;
    }
    return N == boxMembers<char>.size();
}
static_assert(oneRowForEachInput(sectionBoxes, &SectionBoxRule::box));

// The inputs the computation of a section kind uses (sectionBoxes); none for
// no section.
BoxFlags usedBoxes(SectionKind kind);

// The inputs whose values describe no section of the kind, tested among the
// `known` inputs alone (those whose text gave a number):
// - a negative value in an input the kind uses (a zero, also -0, stays);
// - for a tensile cover at or beyond the member's height (h0 <= 0), the cover
//   and the height, when neither is negative;
// - for a compressive bar below the tensile steel (a rectangular section with
//   a compressive area above 0 and a' > h0), the compressive cover.
// None for SectionKind::none.
BoxFlags sectionFaults(const TypedSection &typed, SectionKind kind, BoxFlags known);

// Converts the typed values (each divided by its rule's divisor, h0 = h -
// converted bcl) and adds the grade constants. Empty when a value lies beyond
// the double range, and when the values describe no section of that kind
// (sectionFaults).
std::optional<SectionInput> toSectionInput(const TypedSection &typed, ConcreteConstants concrete,
                                           int allowSteel, SectionKind kind);

// The stresses are named as the window's result boxes name them (txtysh, ...):
// ysh the concrete's σc, ysgl the tensile steel's σs, ysgy the compressive
// steel's σ's.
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
// before flooring (kPa), from which computeSectionStresses takes its result.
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
    // The three stresses of SectionResult, before flooring.
    double ysh, ysgl, ysgy;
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
