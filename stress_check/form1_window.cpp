#include "form1_window.h"

#include <array>

using K = ControlKind;
namespace S = ControlStyle;

const WindowSpec form1Window{"Form1", "Durvane", 5325, 4545, true};

namespace {

// name, index, kind, container, left, top, width, height (twips), tab index, text,
// and for a label its style and the control it captions
constexpr std::array controls{
    ControlSpec{"Frame1", -1, K::frame, nullptr, 0, 0, 5295, 2775, 0, "计算数据"},
    ControlSpec{"Frame2", -1, K::frame, nullptr, 0, 2880, 5295, 975, 25, "计算结果"},
    ControlSpec{"cmdrun", -1, K::commandButton, nullptr, 2640, 4080, 1215, 375, 15, "运  行"},
    ControlSpec{"cmdexit", -1, K::commandButton, nullptr, 3840, 4080, 1215, 375, 16, "退  出"},

    ControlSpec{"optjx", -1, K::optionButton, "Frame1", 1680, 240, 1095, 255, 1, "矩形构件"},
    ControlSpec{"opttx", -1, K::optionButton, "Frame1", 3840, 240, 975, 255, 2, "T型构件"},
    ControlSpec{"Label1", -1, K::label, "Frame1", 120, 600, 975, 255, 3,
                "混凝土标号", S::none, "cbohnt"},
    ControlSpec{"cbohnt", -1, K::comboBox, "Frame1", 1800, 600, 975, 300, 4, ""},
    ControlSpec{"lblh", -1, K::label, "Frame1", 2880, 600, 1215, 255, 18,
                "构件高度(m)", S::none, "txth"},
    ControlSpec{"txth", -1, K::textBox, "Frame1", 4200, 600, 975, 270, 10, ""},
    ControlSpec{"Label2", -1, K::label, "Frame1", 120, 960, 1095, 255, 17,
                "钢筋等级", S::none, "cbogj"},
    ControlSpec{"cbogj", -1, K::comboBox, "Frame1", 1800, 960, 975, 300, 5, ""},
    ControlSpec{"lblb", -1, K::label, "Frame1", 2880, 960, 1095, 255, 19,
                "构件宽度(m)", S::none, "txtb"},
    ControlSpec{"txtb", -1, K::textBox, "Frame1", 4200, 960, 975, 270, 11, ""},
    ControlSpec{"Label7", -1, K::label, "Frame1", 120, 1320, 1695, 255, 22,
                "受拉钢筋面积(cm2)", S::none, "txtagl"},
    ControlSpec{"txtagl", -1, K::textBox, "Frame1", 1800, 1320, 975, 270, 6, ""},
    ControlSpec{"Label5", -1, K::label, "Frame1", 2880, 1320, 1095, 255, 20,
                "翼缘高度(m)", S::none, "txthi"},
    ControlSpec{"txthi", -1, K::textBox, "Frame1", 4200, 1320, 975, 270, 12, ""},
    ControlSpec{"Label8", -1, K::label, "Frame1", 120, 1680, 1695, 255, 23,
                "受压钢筋面积(cm2)", S::none, "txtagy"},
    ControlSpec{"txtagy", -1, K::textBox, "Frame1", 1800, 1680, 975, 270, 7, ""},
    ControlSpec{"Label6", -1, K::label, "Frame1", 2880, 1680, 1095, 255, 21,
                "翼缘宽度(m)", S::none, "txtbi"},
    ControlSpec{"txtbi", -1, K::textBox, "Frame1", 4200, 1680, 975, 270, 13, ""},
    ControlSpec{"Label3", -1, K::label, "Frame1", 120, 2040, 1455, 255, 32,
                "受拉保护层厚(cm)", S::none, "txtbcl"},
    ControlSpec{"txtbcl", -1, K::textBox, "Frame1", 1800, 2040, 975, 270, 8, ""},
    ControlSpec{"Label9", -1, K::label, "Frame1", 2880, 2040, 1575, 255, 24,
                "最大弯距(KN.m)", S::none, "txtmj"},
    ControlSpec{"txtmj", -1, K::textBox, "Frame1", 4200, 2040, 975, 270, 14, ""},
    ControlSpec{"Label13", -1, K::label, "Frame1", 120, 2400, 1575, 255, 35,
                "受压保护层厚(cm)", S::none, "txtbcy"},
    ControlSpec{"txtbcy", -1, K::textBox, "Frame1", 1800, 2400, 975, 270, 9, ""},

    ControlSpec{"Label10", -1, K::label, "Frame2", 120, 240, 975, 255, 26,
                "混凝土应力", S::none, "txtysh"},
    ControlSpec{"txtysh", -1, K::textBox, "Frame2", 1800, 240, 975, 270, 27, ""},
    ControlSpec{"Label4", -1, K::label, "Frame2", 2880, 240, 1215, 255, 33,
                "受压钢筋应力", S::none, "txtysgy"},
    ControlSpec{"txtysgy", -1, K::textBox, "Frame2", 4200, 240, 975, 270, 34, ""},
    ControlSpec{"Label11", -1, K::label, "Frame2", 120, 600, 1095, 255, 28,
                "受拉钢筋应力", S::none, "txtysgl"},
    ControlSpec{"txtysgl", -1, K::textBox, "Frame2", 1800, 600, 975, 270, 29, ""},
    ControlSpec{"Label12", -1, K::label, "Frame2", 2880, 600, 1095, 255, 30,
                "计算结果", S::none, "txtjg"},
    ControlSpec{"txtjg", -1, K::textBox, "Frame2", 4200, 600, 975, 270, 31, ""},
};

} // namespace

std::span<const ControlSpec> form1Controls()
{
    return controls;
}
