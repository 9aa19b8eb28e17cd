// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "run_input.h"

#include "grades.h"
#include "text_helpers.h"

namespace {

// The nine boxes as read: their values (0 where no number), which gave a
// number, and which give none the section can use.
struct Reading {
    TypedSection typed{};
    BoxFlags known{};
    BoxFlags unreadable{};
};

Reading readBoxes(const ScreenInputs &screen)
{
    Reading reading;
    for (const SectionBoxRule &rule : sectionBoxes) {
        const SectionBox box = rule.box;
        const bool used = rule.usedBy(screen.kind);
        const QString &text = screen.boxes[box];
        // A number beyond the double range fails in a box the section uses. In
        // one it does not use (the flange boxes of a rectangle, hidden; the
        // compressive steel of a T) it is ignored like any other text there:
        // failing on it would fail a Run for a text that plays no part in it,
        // and a hidden box can show the user nothing to mend.
        const std::optional<LeadingNumber> number = readLeadingNumber(text);
        if (!number) {
            reading.unreadable[box] = used;
            continue;
        }
        reading.typed[box] = number->value;
        reading.known[box]
            = (number->found && !cutShort(text, *number)) || (rule.mayBeEmpty && text.isEmpty());
        // A used box says one number: empty, blank or with no number at its
        // start it says none, and a typing slip must not pass as a section (a
        // text without a number would read as 0). Nor may a number that a
        // comma, a blank or another separator cuts while digits follow: "1,000"
        // would read as 1, "0,6" as 0. This departs on purpose from reading
        // every box as its leading number: the Run fails instead, with the
        // focus on that box, and a number cut short counts as unknown, so that
        // no other box takes the blame for it (a height "0,6" read as 0 would
        // put the cover above it). A number followed by its unit or a word
        // ("20cm2", "0.3m") reads as before. Only a box that may be empty (the
        // compressive area and cover, for no compressive steel) may be left
        // empty.
        reading.unreadable[box] = used && !reading.known[box];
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
    for (const SectionBoxRule &rule : sectionBoxes)
        faults[rule.box] = faults[rule.box] || reading.unreadable[rule.box];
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
