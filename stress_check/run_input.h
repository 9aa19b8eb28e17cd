// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// What a Run reads from the window, and how it becomes the section input: the
// grade texts looked up, each box read with leadingNumber, the units converted.
// The Run handler and every other user of a Run's input (the soak's oracle)
// take it from here.
#pragma once

#include "section.h"

#include <QString>

#include <optional>

// The texts of the window as Run reads them, and the selected section kind.
struct ScreenInputs {
    QString concrete; // cbohnt
    QString steel; // cbogj
    PerBox<QString> boxes; // the nine boxes' texts
    SectionKind kind = SectionKind::none;

    bool operator==(const ScreenInputs &) const = default;
};

// The nine numbers as typed. Empty when a box the section kind uses holds a
// number beyond the double range, is empty, blank or does not start with a
// number (an empty box that may be empty reads 0: no compressive steel). A
// box the kind does not use reads 0 where its number lies beyond the range.
std::optional<TypedSection> typedSectionFrom(const ScreenInputs &screen);

// The grades of the two lists' texts.
ConcreteConstants concreteOf(const ScreenInputs &screen);
int allowSteelOf(const ScreenInputs &screen);

// The inputs a Run lays at fault: the boxes whose texts give no number the
// section can use (beyond the double range, empty, blank or not
// starting with a number in a box the kind uses, but for an empty box that may
// be empty), those whose values describe no section (sectionFaults), and
// the concrete grade when a section is chosen and its name matches no row (its
// n of 0 fails the computation); for a Run that failed with none of these, a
// width of 0 that the computation divides by. A Run with any other input at
// fault fails; one that fails with none at fault fails in its arithmetic.
struct RunFaults {
    bool concrete; // cbohnt
    BoxFlags boxes;

    bool any() const { return concrete || boxes.any(); }
};
RunFaults runFaults(const ScreenInputs &screen);

// A Run that computed: what it read, what the core made of it and the result
// it showed. The working is none when no section kind was selected.
struct CheckedRun {
    ScreenInputs screen;
    TypedSection typed;
    SectionInput input;
    std::optional<SectionWorking> working;
    SectionResult result;
};

// The Run on these inputs; empty when it fails.
std::optional<CheckedRun> checkSection(const ScreenInputs &screen);
