// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The bearing-capacity model: the inputs of one foundation, the design-code and
// soil-class tables, and the evaluation of the design value
//     f = fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0).
// Plain C++: no Qt.
#pragma once

#include <array>
#include <string_view>

struct BearingInputs {
    double etaB = 0; // ηb, width correction coefficient of the soil class
    double etaD = 0; // ηd, depth correction coefficient of the soil class
    double gamma = 0; // γ, unit weight of the soil below the base, kN/m3
    double gamma0 = 0; // γ0, mean unit weight of the soil above the base, kN/m3
    double b = 0; // foundation width, m
    double d = 0; // foundation depth, m
    double d0 = 0; // reference depth of the design code, m
    double fk = 0; // standard value of the bearing capacity, kPa
};

struct DesignCode {
    int code;
    std::string_view listText;
    std::string_view formulaText;
    double d0;
};

inline constexpr std::array<DesignCode, 2> designCodes{{
    {1, "《建筑地基基础设计规范GB7-89》", "f=fk+ηbγ(b-3)+ηdγ0(d-0.5)", 0.5},
    {2, "《沈阳城区地基规范》DB21-907-96", "f=fk+ηbγ(b-3)+ηdγ0(d-1.5)", 1.5},
}};

// ηb and ηd of a soil class under one code: the texts shown and the numbers used.
struct SoilCoefficients {
    std::string_view etaBText;
    std::string_view etaDText;
    double etaB;
    double etaD;
};

struct SoilClass {
    int soilClass;
    std::string_view listText;
    std::array<SoilCoefficients, 2> byCode; // under code 1, code 2
};

inline constexpr std::array<SoilClass, 9> soilClasses{{
    {1, "淤泥和淤泥质土fk<50kPa", {{{"0.0", "1.0", 0.0, 1.0}, {"0.0", "1.0", 0.0, 1.0}}}},
    {2, "淤泥和淤泥质土fk≥50kPa", {{{"0.0", "1.1", 0.0, 1.1}, {"0.0", "1.05", 0.0, 1.05}}}},
    {3, "人工填土，e(Il)≥0.85粘土", {{{"0.0", "1.1", 0.0, 1.1}, {"0.0", "1.05", 0.0, 1.05}}}},
    {4, "红粘土 aw>0.8", {{{"0.0", "1.2", 0.0, 1.2}, {"0.0", "1.2", 0.0, 1.2}}}},
    {5, "红粘土 aw≤0.8", {{{"0.15", "1.4", 0.15, 1.4}, {"0.15", "1.4", 0.15, 1.4}}}},
    {6, "e(Il)<0.85粘土", {{{"0.3", "1.6", 0.3, 1.6}, {"0.3", "1.5", 0.3, 1.5}}}},
    {7, "e<0.85,Sr≤0.5粉土", {{{"0.5", "2.2", 0.5, 2.2}, {"0.5", "2.0", 0.5, 2.0}}}},
    {8, "粉砂、细砂(不含很湿、饱和)", {{{"2.0", "3.0", 2.0, 3.0}, {"2.0", "2.5", 2.0, 2.5}}}},
    {9, "中砂、粗砂、砾砂和碎石土", {{{"3.0", "4.4", 3.0, 4.4}, {"3.0", "4.0", 3.0, 4.0}}}},
}};

// The coefficients while no soil class is chosen: the same as class 1's.
inline constexpr SoilCoefficients noSoilClass{"0.0", "1.0", 0.0, 1.0};

// The code's row, or nullptr for a code other than 1 and 2.
const DesignCode *findDesignCode(int code);

// The row of a class 1 to 9, or nullptr.
const SoilClass *findSoilClass(int soilClass);

// The coefficients of a class 1 to 9 under code 1 or 2, or nullptr.
const SoilCoefficients *findSoilCoefficients(int code, int soilClass);

// The texts the window's boxes start with, the one source of the starting
// values: defaultInputs() takes its numbers from them.
inline constexpr struct {
    std::string_view gamma = "18";
    std::string_view gamma0 = "20";
    std::string_view b = "2.0";
    std::string_view d = "1.5";
    std::string_view fk = "120";
} startingTexts;

// The double nearest a plain decimal text of at most 15 digits ("2.0", "120"):
// its digits as a whole number divided once by the power of ten of its
// decimals. Both are exact doubles, so the one division rounds correctly, as
// reading the text at run time does. Evaluated while compiling: any other text
// stops the build.
consteval double plainDecimal(std::string_view text)
{
    double digits = 0;
    double scale = 1;
    int count = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15)
            throw "a plain decimal is at most 15 digits and one point";
        digits = digits * 10 + (c - '0');
        if (point)
            scale = scale * 10;
    }
    if (count == 0)
        throw "a plain decimal has a digit";
    return digits / scale;
}

// The inputs the window starts with: the first code and, until a class is
// picked, no soil class's coefficients, with the numbers of startingTexts
// (b 2.0, d 1.5, fk 120).
BearingInputs defaultInputs();

// The f the window starts with, before any Calculate has run: that of
// defaultInputs() with the width limited, as Calculate gives it (140).
double startingDesignValue();

// The width the width term counts: the part between 3 and 6 m, so a width below
// 3 counts as 3 and one above 6 as 6.
double limitedWidth(double b);

// The two correction terms of f from the inputs as they stand (b as
// limitedWidth gives it), computed as designValue computes them.
struct CorrectionTerms {
    double width; // ηb·γ·(b − 3)
    double depth; // ηd·γ0·(d − d0)
};
CorrectionTerms correctionTerms(const BearingInputs &inputs);

// f from the inputs as they stand (b as limitedWidth gives it), one operation
// at a time in a fixed order. With extreme inputs the result may leave the
// double range (infinite or not a number); the caller decides what to show.
double designValue(const BearingInputs &inputs);
