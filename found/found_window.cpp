// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "found_window.h"

#include "bearing_model.h"

const WindowSettings foundWindow{.name = "found",
                                 .caption = "Bearvane",
                                 .clientWidth = 6780,
                                 .clientHeight = 3030,
                                 .sizable = false};

namespace {

using C = FoundControls;
namespace S = ControlStyle;

// The design codes and the soil classes, as the model's tables list them, with
// their numbers as item data.
constexpr auto codeEntries = [] {
    std::array<ListEntry, designCodes.size()> entries{};
    for (std::size_t i = 0; i < designCodes.size(); ++i)
        entries[i] = {designCodes[i].listText, designCodes[i].code};
    return entries;
}();
constexpr auto soilEntries = [] {
    std::array<ListEntry, soilClasses.size()> entries{};
    for (std::size_t i = 0; i < soilClasses.size(); ++i)
        entries[i] = {soilClasses[i].listText, soilClasses[i].soilClass};
    return entries;
}();
constexpr auto widthEntries = plainEntries("1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "6.0");
constexpr auto depthEntries = plainEntries("1.0", "1.5", "2.0", "2.5", "3.0", "3.5");
constexpr auto fkEntries = plainEntries("80", "100", "105", "110", "120", "140", "160", "180",
                                        "200", "240", "300", "400", "500");

// Each starting text has one source: the first design code and its formula
// are the model's table's, the soil prompt is the one the form writes again,
// and the numbers are the model's startingTexts. f starts with no text here:
// Form_Load writes the starting f, computed from those numbers.
// The result f and the credit Company are editable, as every box of this
// window is (no box is read-only; only their look sets them apart): nothing
// reads either, so what is typed there changes no figure, and the next
// Calculate writes f again.
// clang-format off
constexpr auto controls = std::to_array<ControlRow<C>>({
    //  control                 name          container   left   top  width height tab  caption or text
    row<&C::Picture1>         ("Picture1",   onWindow,      0,    0,   735, 2535, 16)
        .styled(S::noBorder | S::buttonShadowColour),
    row<Label>               ("standard",   onWindow,    840,  120,  1815,  255,  7, "地基承载力使用规范：")
        .captions("SelCode"),
    row<&C::SelCode>          ("SelCode",    onWindow,   2760,  120,  3975,  300, 20, designCodes.front().listText)
        .listing(codeEntries),
    row<Label>               ("formu",      onWindow,    840,  480,  1815,  255,  8, "Bearvane公式： ")
        .captions("CurrFomul"),
    row<&C::CurrFomul>        ("CurrFomul",  onWindow,   2760,  480,  3135,  255, 23, designCodes.front().formulaText),
    row<Frame>            ("factors",    onWindow,    840,  840,  5895, 1695,  0, "地基承载力参数"),
    row<&C::return_>          ("return",     onWindow,   4920, 2640,   855,  375,  1, "返回"),
    row<&C::exit>             ("exit",       onWindow,   5880, 2640,   855,  375,  2, "退出"),
    row<TextBox>              ("Company",    onWindow,    120, 2715,  4695,  180, 21, "Bearvane · 结构计算工具组 · 2026.12")
        .styled(S::noBorder | S::scrollBarColour),

    row<&C::SelSubsoil>       ("SelSubsoil", "factors",   120,  360,  2895,  300, 22, soilPrompt)
        .listing(soilEntries),
    row<&C::Label1, 4>        ("Label1",     "factors",  3120,  360,   375,  255, 12, "b(m)")
        .captions("dwidth"),
    row<&C::dwidth>           ("dwidth",     "factors",  3600,  360,   735,  300, 14, startingTexts.b)
        .listing(widthEntries),
    row<&C::Label1, 2>        ("Label1",     "factors",  4440,  360,   855,  255, 10, "γ(kN/m3)")
        .captions("unitr"),
    row<&C::unitr>            ("unitr",      "factors",  5280,  360,   495,  270, 18, startingTexts.gamma)
        .styled(S::alignRight),
    row<&C::Label1, 0>        ("Label1",     "factors",   240,  840,   375,  255,  4, "ηb:")
        .captions("altab"),
    row<&C::altab>            ("altab",      "factors",   720,  840,   495,  255, 24),
    row<&C::Label1, 1>        ("Label1",     "factors",  1440,  840,   375,  255,  5, "ηd:")
        .captions("altad"),
    row<&C::altad>            ("altad",      "factors",  2040,  840,   495,  255, 25),
    row<&C::Label1, 5>        ("Label1",     "factors",  3120,  840,   375,  255, 13, "d(m)")
        .captions("depth"),
    row<&C::depth>            ("depth",      "factors",  3600,  840,   735,  300, 15, startingTexts.d)
        .listing(depthEntries),
    row<&C::Label1, 3>        ("Label1",     "factors",  4320,  840,   975,  255, 11, "γ0(kN/m3)")
        .captions("unitr0"),
    row<&C::unitr0>           ("unitr0",     "factors",  5280,  840,   495,  270, 19, startingTexts.gamma0)
        .styled(S::alignRight),
    row<Label>               ("stdvalue",   "factors",   120, 1320,  1335,  255,  6, "标准值fk(kPa):")
        .captions("fk"),
    row<&C::fk>               ("fk",         "factors",  1440, 1320,   975,  300,  3, startingTexts.fk)
        .listing(fkEntries),
    row<Label>               ("results",    "factors",  2760, 1320,  2175,  255,  9, "地基承载力设计值f(kPa):")
        .captions("f"),
    row<&C::f>                ("f",          "factors",  5040, 1320,   615,  300, 17)
        .styled(S::noBorder | S::scrollBarColour),
});
// clang-format on
static_assert(describesWindow(controls));

} // namespace

std::span<const ControlRow<FoundControls>> foundControls()
{
    return controls;
}
