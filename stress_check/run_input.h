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
    QString h, b, hi, bi, agl, agy, bcl, bcy, mj; // the nine boxes
    SectionKind kind = SectionKind::none;
};

// The section input of a Run. Empty when a number lies beyond the double range,
// when a box the section kind uses is empty, blank or does not start with a
// number (an empty compressive area or cover reads 0: no compressive steel),
// and when the values describe no section (toSectionInput).
std::optional<SectionInput> sectionInputFrom(const ScreenInputs &screen);
