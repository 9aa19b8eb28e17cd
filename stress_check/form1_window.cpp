// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form1_window.h"

// Describes the window as data: its settings, and a compile-time table with one row for each
// control. A row given a member pointer ties its control to that field of Form1Controls, while a
// row given only a type, such as row<Label>, makes a control that no handler can reach. Form1's
// constructor passes these settings to Form, then the table to createControls, and only after that
// connects signals through the pointers. Captions here are the starting ones: optjx_Click and
// opttx_Click later rewrite lblh and lblb. Positions count from the container, so txtysh at top
// 240 in Frame2 (top 2880) lies at 3120 in the window.
const WindowSettings form1Window{.name = "Form1",
                                 .caption = "Durvane",
                                 .clientWidth = 5325,
                                 .clientHeight = 4545,
                                 .sizable = true};

namespace {

using C = Form1Controls;

// The four results of Frame2 are editable text boxes, as every box of this
// window is (none is read-only): Run reads none of them, so what is typed
// there changes no figure, and the next successful Run writes all four again.
// clang-format off
constexpr auto controls = std::to_array<ControlRow<C>>({
    //  control            name       container  left   top  width height tab  caption
    row<Frame>       ("Frame1",  onWindow,     0,    0,  5295, 2775,  0, "计算数据"),
    row<Frame>       ("Frame2",  onWindow,     0, 2880,  5295,  975, 25, "计算结果"),
    row<&C::cmdrun>      ("cmdrun",  onWindow,  2640, 4080,  1215,  375, 15, "运  行"),
    row<&C::cmdexit>     ("cmdexit", onWindow,  3840, 4080,  1215,  375, 16, "退  出"),

    row<&C::optjx>       ("optjx",   "Frame1",  1680,  240,  1095,  255,  1, "矩形构件"),
    row<&C::opttx>       ("opttx",   "Frame1",  3840,  240,   975,  255,  2, "T型构件"),
    row<Label>          ("Label1",  "Frame1",   120,  600,   975,  255,  3, "混凝土标号")
        .captions("cbohnt"),
    row<&C::cbohnt>      ("cbohnt",  "Frame1",  1800,  600,   975,  300,  4),
    row<&C::lblh>        ("lblh",    "Frame1",  2880,  600,  1215,  255, 18, "构件高度(m)")
        .captions("txth"),
    row<&C::txth>        ("txth",    "Frame1",  4200,  600,   975,  270, 10),
    row<Label>          ("Label2",  "Frame1",   120,  960,  1095,  255, 17, "钢筋等级")
        .captions("cbogj"),
    row<&C::cbogj>       ("cbogj",   "Frame1",  1800,  960,   975,  300,  5),
    row<&C::lblb>        ("lblb",    "Frame1",  2880,  960,  1095,  255, 19, "构件宽度(m)")
        .captions("txtb"),
    row<&C::txtb>        ("txtb",    "Frame1",  4200,  960,   975,  270, 11),
    row<Label>          ("Label7",  "Frame1",   120, 1320,  1695,  255, 22, "受拉钢筋面积(cm2)")
        .captions("txtagl"),
    row<&C::txtagl>      ("txtagl",  "Frame1",  1800, 1320,   975,  270,  6),
    row<Label>          ("Label5",  "Frame1",  2880, 1320,  1095,  255, 20, "翼缘高度(m)")
        .captions("txthi"),
    row<&C::txthi>       ("txthi",   "Frame1",  4200, 1320,   975,  270, 12),
    row<Label>          ("Label8",  "Frame1",   120, 1680,  1695,  255, 23, "受压钢筋面积(cm2)")
        .captions("txtagy"),
    row<&C::txtagy>      ("txtagy",  "Frame1",  1800, 1680,   975,  270,  7),
    row<Label>          ("Label6",  "Frame1",  2880, 1680,  1095,  255, 21, "翼缘宽度(m)")
        .captions("txtbi"),
    row<&C::txtbi>       ("txtbi",   "Frame1",  4200, 1680,   975,  270, 13),
    row<Label>          ("Label3",  "Frame1",   120, 2040,  1455,  255, 32, "受拉保护层厚(cm)")
        .captions("txtbcl"),
    row<&C::txtbcl>      ("txtbcl",  "Frame1",  1800, 2040,   975,  270,  8),
    row<Label>          ("Label9",  "Frame1",  2880, 2040,  1575,  255, 24, "最大弯距(KN.m)")
        .captions("txtmj"),
    row<&C::txtmj>       ("txtmj",   "Frame1",  4200, 2040,   975,  270, 14),
    row<Label>          ("Label13", "Frame1",   120, 2400,  1575,  255, 35, "受压保护层厚(cm)")
        .captions("txtbcy"),
    row<&C::txtbcy>      ("txtbcy",  "Frame1",  1800, 2400,   975,  270,  9),

    row<Label>          ("Label10", "Frame2",   120,  240,   975,  255, 26, "混凝土应力")
        .captions("txtysh"),
    row<&C::txtysh>      ("txtysh",  "Frame2",  1800,  240,   975,  270, 27),
    row<Label>          ("Label4",  "Frame2",  2880,  240,  1215,  255, 33, "受压钢筋应力")
        .captions("txtysgy"),
    row<&C::txtysgy>     ("txtysgy", "Frame2",  4200,  240,   975,  270, 34),
    row<Label>          ("Label11", "Frame2",   120,  600,  1095,  255, 28, "受拉钢筋应力")
        .captions("txtysgl"),
    row<&C::txtysgl>     ("txtysgl", "Frame2",  1800,  600,   975,  270, 29),
    row<Label>          ("Label12", "Frame2",  2880,  600,  1095,  255, 30, "计算结果")
        .captions("txtjg"),
    row<&C::txtjg>       ("txtjg",   "Frame2",  4200,  600,   975,  270, 31),
});
// clang-format on
static_assert(describesWindow(controls));

} // namespace

// Gives the rest of the program its way to the table, which is private to this file. The rows hold
// member pointers, not addresses of controls, so one table can serve more than one Form1: the
// caller supplies the Form1Controls object to which they apply. Tab numbers, not row order, carry
// the focus sequence: the left column's inputs take 4 to 9, the right column's 10 to 14, then
// cmdrun 15 and cmdexit 16.
std::span<const ControlRow<Form1Controls>> form1Controls()
{
    // The array converts to a span, which copies no rows and only points at them. That holds good
    // after the return because the table has static storage; a table local to this function would
    // leave the caller with a dangling view.
    return controls;
}
