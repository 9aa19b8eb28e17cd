#include "found_window.h"

#include <array>

using K = ControlKind;
namespace S = ControlStyle;

const WindowSettings foundWindow{"found", "Bearvane", 6780, 3030, false};

namespace {

// name, index, kind, container, left, top, width, height (twips), tab index, text, style,
// and for a label the control it captions
constexpr std::array controls{
    ControlRow{"Picture1", -1, K::pictureBox, nullptr, 0, 0, 735, 2535, 16, nullptr,
               S::noBorder | S::buttonShadowColour},
    ControlRow{"standard", -1, K::label, nullptr, 840, 120, 1815, 255, 7, "地基承载力使用规范：",
               S::none, "SelCode"},
    ControlRow{"SelCode", -1, K::comboBox, nullptr, 2760, 120, 3975, 300, 20,
               "《建筑地基基础设计规范GB7-89》"},
    ControlRow{"formu", -1, K::label, nullptr, 840, 480, 1815, 255, 8, "Bearvane公式： ", S::none,
               "CurrFomul"},
    ControlRow{"CurrFomul", -1, K::label, nullptr, 2760, 480, 3135, 255, 23,
               "f=fk+ηbγ(b-3)+ηdγ0(d-0.5)"},
    ControlRow{"factors", -1, K::frame, nullptr, 840, 840, 5895, 1695, 0, "地基承载力参数"},
    ControlRow{"return", -1, K::commandButton, nullptr, 4920, 2640, 855, 375, 1, "返回"},
    ControlRow{"exit", -1, K::commandButton, nullptr, 5880, 2640, 855, 375, 2, "退出"},
    ControlRow{"Company", -1, K::textBox, nullptr, 120, 2715, 4695, 180, 21,
               "Bearvane · 结构计算工具组 · 2026年12月", S::noBorder | S::scrollBarColour},

    ControlRow{"SelSubsoil", -1, K::comboBox, "factors", 120, 360, 2895, 300, 22, "选择基础持力层"},
    ControlRow{"Label1", 4, K::label, "factors", 3120, 360, 375, 255, 12, "b(m)", S::none,
               "dwidth"},
    ControlRow{"dwidth", -1, K::comboBox, "factors", 3600, 360, 735, 300, 14, "2.0"},
    ControlRow{"Label1", 2, K::label, "factors", 4440, 360, 855, 255, 10, "γ(kN/m3)", S::none,
               "unitr"},
    ControlRow{"unitr", -1, K::textBox, "factors", 5280, 360, 495, 270, 18, "18", S::alignRight},
    ControlRow{"Label1", 0, K::label, "factors", 240, 840, 375, 255, 4, "ηb:", S::none, "altab"},
    ControlRow{"altab", -1, K::label, "factors", 720, 840, 495, 255, 24, ""},
    ControlRow{"Label1", 1, K::label, "factors", 1440, 840, 375, 255, 5, "ηd:", S::none, "altad"},
    ControlRow{"altad", -1, K::label, "factors", 2040, 840, 495, 255, 25, ""},
    ControlRow{"Label1", 5, K::label, "factors", 3120, 840, 375, 255, 13, "d(m)", S::none, "depth"},
    ControlRow{"depth", -1, K::comboBox, "factors", 3600, 840, 735, 300, 15, "1.5"},
    ControlRow{"Label1", 3, K::label, "factors", 4320, 840, 975, 255, 11, "γ0(kN/m3)", S::none,
               "unitr0"},
    ControlRow{"unitr0", -1, K::textBox, "factors", 5280, 840, 495, 270, 19, "20", S::alignRight},
    ControlRow{"stdvalue", -1, K::label, "factors", 120, 1320, 1335, 255, 6,
               "标准值fk(kPa):", S::none, "fk"},
    ControlRow{"fk", -1, K::comboBox, "factors", 1440, 1320, 975, 300, 3, "120"},
    ControlRow{"results", -1, K::label, "factors", 2760, 1320, 2175, 255, 9,
               "地基承载力设计值f(kPa):", S::none, "f"},
    ControlRow{"f", -1, K::textBox, "factors", 5040, 1320, 615, 300, 17, "140.0",
               S::noBorder | S::scrollBarColour},
};

} // namespace

std::span<const ControlRow> foundControls()
{
    return controls;
}
