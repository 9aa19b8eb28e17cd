// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A window description with one fault at a time, chosen by FAULT when this file
// is compiled: each must stop the build (description_faults.cmake checks that
// it does, and for the right reason). Without FAULT the table is sound and
// compiles, which the ordinary build proves.
#include "window_description.h"

#include <QLineEdit>

namespace {

struct Controls {
#if FAULT == 1
    QLineEdit *box = nullptr; // a Qt class, but no control class
#else
    TextBox *box = nullptr;
#endif
    std::array<Label *, 2> captions{};
};

using C = Controls;

constexpr auto rows = std::to_array<ControlRow<C>>({
    row<Frame>("frame", onWindow, 0, 0, 3000, 2000, 0, "框"),
#if FAULT == 2
        row<&C::captions>("captions", "frame", 120, 240, 900, 255, 1,
                          "标签"), // an array needs an index
#elif FAULT == 3
        row<&C::captions, 2>("captions", "frame", 120, 240, 900, 255, 1,
                             "标签"), // beyond the array
#else
        row<&C::captions, 0>("captions", "frame", 120, 240, 900, 255, 1, "标签").captions("box"),
#endif
        row<&C::captions, 1>("captions", "frame", 120, 600, 900, 255, 2, "标签"),
#if FAULT == 4
        row<&C::box>("box", "captions", 1200, 240, 900, 270, 3), // a label is no container
#else
        row<&C::box>("box", "frame", 1200, 240, 900, 270, 3),
#endif
});
static_assert(describesWindow(rows));

} // namespace
