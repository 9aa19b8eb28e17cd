// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "run_input.h"

#include "grades.h"
#include "text_helpers.h"

#include <array>

namespace {

struct Box {
    const QString *text;
    double *value;
    bool used; // the section kind's computation uses it
    bool emptyIsZero; // an empty box says "none" (no compressive steel)
};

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
    // Read in the window's order: the section, the reinforcement, then the moment.
    const UsedBoxes used = usedBoxes(screen.kind);
    TypedSection typed{};
    const std::array<Box, 9> boxes{{
        {&screen.h, &typed.h, used.h, false},
        {&screen.b, &typed.b, used.b, false},
        {&screen.hi, &typed.hi, used.hi, false},
        {&screen.bi, &typed.bi, used.bi, false},
        {&screen.agl, &typed.agl, used.agl, false},
        {&screen.agy, &typed.agy, used.agy, true},
        {&screen.bcl, &typed.bcl, used.bcl, false},
        {&screen.bcy, &typed.bcy, used.bcy, true},
        {&screen.mj, &typed.mj, used.mj, false},
    }};
    for (const Box &box : boxes) {
        // Every box is read, used or not: a number beyond the double range fails.
        const std::optional<LeadingNumber> number = readLeadingNumber(*box.text);
        if (!number)
            return std::nullopt;
        // A used box says a number: empty, blank or with no number at its start
        // it says none, and a typing slip must not pass as a section.
        if (box.used && !number->found && !(box.emptyIsZero && box.text->isEmpty()))
            return std::nullopt;
        *box.value = number->value;
    }
    return typed;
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
    const std::optional<SectionResult> result = computeSectionStresses(*input, screen.kind);
    if (!result)
        return std::nullopt;
    return CheckedRun{screen, *typed, *input, computeSectionWorking(*input, screen.kind), *result};
}
