#include "form1_window.h"

#include <array>

using K = ControlKind;
namespace S = ControlStyle;

const WindowSettings form1Window{"Form1", "Durvane", 5325, 4545, true};

namespace {

// name, index, kind, container, left, top, width, height (twips), tab index, text,
// and for a label its style and the control it captions
constexpr std::array controls{
    ControlRow{"Frame1", -1, K::frame, nullptr, 0, 0, 5295, 2775, 0, "计算数据"},
    ControlRow{"Frame2", -1, K::frame, nullptr, 0, 2880, 5295, 975, 25, "计算结果"},
    ControlRow{"cmdrun", -1, K::commandButton, nullptr, 2640, 4080, 1215, 375, 15, "运  行"},
    ControlRow{"cmdexit", -1, K::commandButton, nullptr, 3840, 4080, 1215, 375, 16, "退  出"},

    ControlRow{"optjx", -1, K::optionButton, "Frame1", 1680, 240, 1095, 255, 1, "矩形构件"},
    ControlRow{"opttx", -1, K::optionButton, "Frame1", 3840, 240, 975, 255, 2, "T型构件"},
    ControlRow{"Label1", -1, K::label, "Frame1", 120, 600, 975, 255, 3, "混凝土标号", S::none,
               "cbohnt"},
    ControlRow{"cbohnt", -1, K::comboBox, "Frame1", 1800, 600, 975, 300, 4, ""},
    ControlRow{"lblh", -1, K::label, "Frame1", 2880, 600, 1215, 255, 18, "构件高度(m)", S::none,
               "txth"},
    ControlRow{"txth", -1, K::textBox, "Frame1", 4200, 600, 975, 270, 10, ""},
    ControlRow{"Label2", -1, K::label, "Frame1", 120, 960, 1095, 255, 17, "钢筋等级", S::none,
               "cbogj"},
    ControlRow{"cbogj", -1, K::comboBox, "Frame1", 1800, 960, 975, 300, 5, ""},
    ControlRow{"lblb", -1, K::label, "Frame1", 2880, 960, 1095, 255, 19, "构件宽度(m)", S::none,
               "txtb"},
    ControlRow{"txtb", -1, K::textBox, "Frame1", 4200, 960, 975, 270, 11, ""},
    ControlRow{"Label7", -1, K::label, "Frame1", 120, 1320, 1695, 255, 22, "受拉钢筋面积(cm2)",
               S::none, "txtagl"},
    ControlRow{"txtagl", -1, K::textBox, "Frame1", 1800, 1320, 975, 270, 6, ""},
    ControlRow{"Label5", -1, K::label, "Frame1", 2880, 1320, 1095, 255, 20, "翼缘高度(m)", S::none,
               "txthi"},
    ControlRow{"txthi", -1, K::textBox, "Frame1", 4200, 1320, 975, 270, 12, ""},
    ControlRow{"Label8", -1, K::label, "Frame1", 120, 1680, 1695, 255, 23, "受压钢筋面积(cm2)",
               S::none, "txtagy"},
    ControlRow{"txtagy", -1, K::textBox, "Frame1", 1800, 1680, 975, 270, 7, ""},
    ControlRow{"Label6", -1, K::label, "Frame1", 2880, 1680, 1095, 255, 21, "翼缘宽度(m)", S::none,
               "txtbi"},
    ControlRow{"txtbi", -1, K::textBox, "Frame1", 4200, 1680, 975, 270, 13, ""},
    ControlRow{"Label3", -1, K::label, "Frame1", 120, 2040, 1455, 255, 32, "受拉保护层厚(cm)",
               S::none, "txtbcl"},
    ControlRow{"txtbcl", -1, K::textBox, "Frame1", 1800, 2040, 975, 270, 8, ""},
    ControlRow{"Label9", -1, K::label, "Frame1", 2880, 2040, 1575, 255, 24, "最大弯距(KN.m)",
               S::none, "txtmj"},
    ControlRow{"txtmj", -1, K::textBox, "Frame1", 4200, 2040, 975, 270, 14, ""},
    ControlRow{"Label13", -1, K::label, "Frame1", 120, 2400, 1575, 255, 35, "受压保护层厚(cm)",
               S::none, "txtbcy"},
    ControlRow{"txtbcy", -1, K::textBox, "Frame1", 1800, 2400, 975, 270, 9, ""},

    ControlRow{"Label10", -1, K::label, "Frame2", 120, 240, 975, 255, 26, "混凝土应力", S::none,
               "txtysh"},
    ControlRow{"txtysh", -1, K::textBox, "Frame2", 1800, 240, 975, 270, 27, ""},
    ControlRow{"Label4", -1, K::label, "Frame2", 2880, 240, 1215, 255, 33, "受压钢筋应力", S::none,
               "txtysgy"},
    ControlRow{"txtysgy", -1, K::textBox, "Frame2", 4200, 240, 975, 270, 34, ""},
    ControlRow{"Label11", -1, K::label, "Frame2", 120, 600, 1095, 255, 28, "受拉钢筋应力", S::none,
               "txtysgl"},
    ControlRow{"txtysgl", -1, K::textBox, "Frame2", 1800, 600, 975, 270, 29, ""},
    ControlRow{"Label12", -1, K::label, "Frame2", 2880, 600, 1095, 255, 30, "计算结果", S::none,
               "txtjg"},
    ControlRow{"txtjg", -1, K::textBox, "Frame2", 4200, 600, 975, 270, 31, ""},
};

} // namespace

std::span<const ControlRow> form1Controls()
{
    return controls;
}
