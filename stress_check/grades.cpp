// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "grades.h"

// Both lookups scan their grade table from the top and return the constants of the first row whose
// name matches.
ConcreteConstants lookupConcreteGrade(std::string_view text)
{
    for (const ConcreteGrade &grade : concreteGrades) {
        if (grade.name == text)
            return {grade.allowConcrete, grade.modRatio};
    }
    // No row holds a zero, so zeros can only mean no match.
    return {0, 0};
}

int lookupSteelGrade(std::string_view text)
{
    for (const SteelGrade &grade : steelGrades) {
        if (grade.name == text)
            return grade.allowSteel;
    }
    return 0;
}
