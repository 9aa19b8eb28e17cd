// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#pragma once

// The concrete and steel grade tables of Kelvane, and the lookups that turn the
// text of a grade list into the grade's constants. Plain C++, no Qt.

#include <array>
#include <string_view>

struct ConcreteGrade {
    std::string_view name; // UTF-8, exactly as listed in cbohnt
    int allowConcrete; // allowable compressive stress at the construction stage, kPa
    int modRatio; // modular ratio n, steel modulus over concrete modulus
};

struct SteelGrade {
    std::string_view name; // UTF-8, exactly as listed in cbogj
    int allowSteel; // allowable stress of tensile and compressive reinforcement, kPa
};

// In list order. The names end in 号 (U+53F7).
inline constexpr std::array<ConcreteGrade, 6> concreteGrades{{
    {"15号", 6500, 15},
    {"20号", 9000, 10},
    {"25号", 11000, 10},
    {"30号", 13000, 10},
    {"40号", 17500, 8},
    {"50号", 20000, 8},
}};

// In list order. The first three begin with the single Roman-numeral characters
// Ⅰ, Ⅱ, Ⅲ (U+2160..U+2162) followed by 级 (U+7EA7); the last is the digit 5 and 号.
inline constexpr std::array<SteelGrade, 4> steelGrades{{
    {"Ⅰ级", 135000},
    {"Ⅱ级", 185000},
    {"Ⅲ级", 210000},
    {"5号", 160000},
}};

struct ConcreteConstants {
    int allowConcrete;
    int modRatio;
};

// The constants of the row whose name equals text code unit for code unit (no
// trimming, no folding); {0, 0} when no row matches.
ConcreteConstants lookupConcreteGrade(std::string_view text);

// allowSteel of the row whose name equals text exactly; 0 when no row matches.
int lookupSteelGrade(std::string_view text);
