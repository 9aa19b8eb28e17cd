#include "run_input.h"

#include "grades.h"
#include "text_helpers.h"

#include <array>
#include <utility>

std::optional<SectionInput> sectionInputFrom(const ScreenInputs &screen)
{
    const ConcreteConstants concrete = lookupConcreteGrade(screen.concrete.toStdString());
    const int allowSteel = lookupSteelGrade(screen.steel.toStdString());

    // Read in the window's order: the section, the reinforcement, then the moment.
    TypedSection typed{};
    const std::array<std::pair<const QString *, double *>, 9> boxes{{
        {&screen.h, &typed.h},
        {&screen.b, &typed.b},
        {&screen.hi, &typed.hi},
        {&screen.bi, &typed.bi},
        {&screen.agl, &typed.agl},
        {&screen.agy, &typed.agy},
        {&screen.bcl, &typed.bcl},
        {&screen.bcy, &typed.bcy},
        {&screen.mj, &typed.mj},
    }};
    for (const auto &[text, value] : boxes) {
        const std::optional<double> number = leadingNumber(*text);
        if (!number)
            return std::nullopt;
        *value = *number;
    }
    return toSectionInput(typed, concrete, allowSteel);
}
