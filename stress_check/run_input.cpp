// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "run_input.h"

#include "grades.h"
#include "text_helpers.h"

#include <array>

namespace {

// A box of the window: its text, its value and its flags.
struct Box {
    QString ScreenInputs::*text;
    double TypedSection::*value;
    bool BoxFlags::*flag;
    bool emptyIsZero; // an empty box says "none" (no compressive steel)
};

// In the window's order: the section, the reinforcement, then the moment.
constexpr std::array<Box, 9> boxes{{
    {&ScreenInputs::h, &TypedSection::h, &BoxFlags::h, false},
    {&ScreenInputs::b, &TypedSection::b, &BoxFlags::b, false},
    {&ScreenInputs::hi, &TypedSection::hi, &BoxFlags::hi, false},
    {&ScreenInputs::bi, &TypedSection::bi, &BoxFlags::bi, false},
    {&ScreenInputs::agl, &TypedSection::agl, &BoxFlags::agl, false},
    {&ScreenInputs::agy, &TypedSection::agy, &BoxFlags::agy, true},
    {&ScreenInputs::bcl, &TypedSection::bcl, &BoxFlags::bcl, false},
    {&ScreenInputs::bcy, &TypedSection::bcy, &BoxFlags::bcy, true},
    {&ScreenInputs::mj, &TypedSection::mj, &BoxFlags::mj, false},
}};

// The nine boxes as read: their values (0 where no number), which gave a
// number, and which give none the section can use.
struct Reading {
    TypedSection typed{};
    BoxFlags known{};
    BoxFlags unreadable{};
};

Reading readBoxes(const ScreenInputs &screen)
{
    const BoxFlags used = usedBoxes(screen.kind);
    Reading reading;
    for (const Box &box : boxes) {
        const QString &text = screen.*box.text;
        // A number beyond the double range fails in a box the section uses. In
        // one it does not use (the flange boxes of a rectangle, hidden; the
        // compressive steel of a T) it is ignored like any other text there:
        // failing on it would fail a Run for a text that plays no part in it,
        // and a hidden box can show the user nothing to mend.
        const std::optional<LeadingNumber> number = readLeadingNumber(text);
        if (!number) {
            reading.unreadable.*box.flag = used.*box.flag;
            continue;
        }
        reading.typed.*box.value = number->value;
        reading.known.*box.flag = number->found || (box.emptyIsZero && text.isEmpty());
        // A used box says a number: empty, blank or with no number at its start
        // it says none, and a typing slip must not pass as a section (a text
        // without a number would read as 0). This departs on purpose from
        // reading every box as its leading number: the Run fails instead, with
        // the focus on that box. Only the compressive area and cover may be
        // left empty, for no compressive steel.
        reading.unreadable.*box.flag = used.*box.flag && !(reading.known.*box.flag);
    }
    return reading;
}

} // namespace

ConcreteConstants concreteOf(const ScreenInputs &screen)
{
    return lookupConcreteGrade(screen.concrete.toStdString());
}

int allowSteelOf(const ScreenInputs &screen)
{
    return lookupSteelGrade(screen.steel.toStdString());
}

std::optional<TypedSection> typedSectionFrom(const ScreenInputs &screen)
{
    const Reading reading = readBoxes(screen);
    if (reading.unreadable.any())
        return std::nullopt;
    return reading.typed;
}

RunFaults runFaults(const ScreenInputs &screen)
{
    const Reading reading = readBoxes(screen);
    BoxFlags faults = sectionFaults(reading.typed, screen.kind, reading.known);
    for (const Box &box : boxes)
        faults.*box.flag = faults.*box.flag || reading.unreadable.*box.flag;
    // No grade row has an n of 0.
    const bool noConcrete = screen.kind != SectionKind::none && concreteOf(screen).modRatio == 0;
    // A Run that failed with nothing else at fault and a width of 0 failed on
    // that width: the computation divides by the rectangle's b, the flange's b'f
    // and, below the flange, the rib's b. A width typed with a decimal comma
    // ("0,3") reads as 0, and that box is the one to mend.
    if (!noConcrete && !faults.any()) {
        const TypedSection &typed = reading.typed;
        if (screen.kind == SectionKind::rectangular)
            faults.b = typed.b == 0;
        if (screen.kind == SectionKind::tee) {
            faults.bi = typed.bi == 0;
            faults.b = typed.bi != 0 && typed.b == 0;
        }
    }
    return {noConcrete, faults};
}

std::optional<SectionInput> sectionInputFrom(const ScreenInputs &screen)
{
    const std::optional<TypedSection> typed = typedSectionFrom(screen);
    if (!typed)
        return std::nullopt;
    return toSectionInput(*typed, concreteOf(screen), allowSteelOf(screen), screen.kind);
}

std::optional<CheckedRun> checkSection(const ScreenInputs &screen)
{
    const std::optional<TypedSection> typed = typedSectionFrom(screen);
    if (!typed)
        return std::nullopt;
    const std::optional<SectionInput> input
        = toSectionInput(*typed, concreteOf(screen), allowSteelOf(screen), screen.kind);
    if (!input)
        return std::nullopt;
    // Without a section kind nothing is computed, and the result is that of no
    // section; otherwise it is the working's, floored.
    if (screen.kind == SectionKind::none) {
        const std::optional<SectionResult> result = computeSectionStresses(*input, screen.kind);
        if (!result)
            return std::nullopt;
        return CheckedRun{screen, *typed, *input, std::nullopt, *result};
    }
    const std::optional<SectionWorking> working = computeSectionWorking(*input, screen.kind);
    if (!working)
        return std::nullopt;
    const std::optional<SectionResult> result = sectionResultOf(*input, *working);
    if (!result)
        return std::nullopt;
    return CheckedRun{screen, *typed, *input, working, *result};
}
