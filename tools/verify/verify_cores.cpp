// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The programs' figures for the verification record (tools/verification): each
// case of its list through the real cores, with nothing computed here.
//
//   verify_cores CASES RESULTS
//
// CASES holds a case a line, its fields separated by tabs, each field's UTF-8
// written in hexadecimal:
//   found    ID CODE CLASS GAMMA GAMMA0 B D FK       (CLASS 0: none chosen)
//   kelvane  ID KIND CONCRETE STEEL H B HI BI AGL AGY BCL BCY MJ
// (KIND rectangular or tee). RESULTS gets a line "ID KEY VALUE" per figure: a
// double as "d" and its 64 bits in hexadecimal, a text as "s" and its UTF-8 in
// hexadecimal, a flag as "b0" or "b1". The ID "-" gives the build: the
// programs' version, the build identity and the system as the program sees
// it. Plain files both ways, since Wine's console drops a program's output and
// the web build under node reads and writes the host's files directly.
#include "bearing_model.h"
#include "calculation_sheet.h"
#include "driver_io.h"
#include "run_input.h"
#include "text_helpers.h"

#include <QSysInfo>

namespace {

void found(const QString &id, const QStringList &fields, Results &results)
{
    const int code = fields[0].toInt();
    const int soilClass = fields[1].toInt();
    const SoilCoefficients *soil
        = soilClass == 0 ? &noSoilClass : findSoilCoefficients(code, soilClass);
    const DesignCode *designCode = findDesignCode(code);
    if (!soil || !designCode) {
        results.text(id, "error", QStringLiteral("no such code or class"));
        return;
    }
    BearingInputs inputs{soil->etaB,          soil->etaD,          toNumber(fields[2]),
                         toNumber(fields[3]), toNumber(fields[4]), toNumber(fields[5]),
                         designCode->d0,      toNumber(fields[6])};
    // As the window's Calculate: the width limited and stored, then f.
    inputs.b = limitedWidth(inputs.b);
    const CorrectionTerms terms = correctionTerms(inputs);
    const double f = designValue(inputs);
    results.number(id, "etaB", inputs.etaB);
    results.number(id, "etaD", inputs.etaD);
    results.number(id, "d0", inputs.d0);
    results.number(id, "b", inputs.b);
    results.number(id, "t6", terms.width);
    results.number(id, "t3", terms.depth);
    results.number(id, "f", f);
    results.text(id, "shown", formatFixed(f, 1));
}

// The working's figures under the reference's names: the one place that knows
// the core's.
void working(const QString &id, const SectionWorking &w, Results &results)
{
    const char *axis = w.axis == AxisCase::rectangular ? "rectangular"
        : w.axis == AxisCase::flange                   ? "flange"
                                                       : "web";
    results.text(id, "axis", QString::fromLatin1(axis));
    const std::pair<const char *, double> figures[] = {
        {"A", w.A},
        {"B", w.B},
        {"C", w.C},
        {"firstX", w.firstX},
        {"J", w.J},
        {"K", w.K},
        {"x", w.x},
        {"I0Concrete", w.I0Concrete},
        {"I0Second", w.I0Second},
        {"I0Steel", w.I0Steel},
        {"I0", w.I0},
        {"sigmaC", w.ysh},
        {"sigmaS", w.ysgl},
        {"sigmaSPrime", w.ysgy},
    };
    for (const auto &[key, value] : figures)
        results.number(id, key, value);
}

void kelvane(const QString &id, const QStringList &fields, Results &results)
{
    const SectionKind kind
        = fields[0] == QLatin1String("tee") ? SectionKind::tee : SectionKind::rectangular;
    const ScreenInputs screen{fields[1],
                              fields[2],
                              {fields[3], fields[4], fields[5], fields[6], fields[7], fields[8],
                               fields[9], fields[10], fields[11]},
                              kind};
    const std::optional<CheckedRun> run = checkSection(screen);
    results.flag(id, "computed", run.has_value());
    if (!run) {
        const RunFaults faults = runFaults(screen);
        const std::pair<const char *, bool> flags[] = {
            {"cbohnt", faults.concrete}, {"h", faults.boxes.h},     {"b", faults.boxes.b},
            {"hi", faults.boxes.hi},     {"bi", faults.boxes.bi},   {"agl", faults.boxes.agl},
            {"agy", faults.boxes.agy},   {"bcl", faults.boxes.bcl}, {"bcy", faults.boxes.bcy},
            {"mj", faults.boxes.mj},
        };
        QStringList atFault;
        for (const auto &[name, atIt] : flags) {
            if (atIt)
                atFault << QString::fromLatin1(name);
        }
        results.text(id, "faults", atFault.join(QLatin1Char(' ')));
        return;
    }
    results.number(id, "h0", run->input.h0);
    if (run->working)
        working(id, *run->working, results);
    results.number(id, "ysh", run->result.ysh);
    results.number(id, "ysgl", run->result.ysgl);
    results.number(id, "ysgy", run->result.ysgy);
    results.flag(id, "passed", run->result.passed);
    results.text(id, "shownYsh", formatGeneral(run->result.ysh));
    results.text(id, "shownYsgl", formatGeneral(run->result.ysgl));
    results.text(id, "shownYsgy", formatGeneral(run->result.ysgy));
}

} // namespace

int main(int argc, char *argv[])
{
    const QString build = QStringLiteral("-");
    return driveCases(
        argc, argv,
        [&](Results &results) {
            results.text(build, "version", programVersion());
            results.text(build, "build", buildIdentity());
            results.text(build, "system",
                         QSysInfo::prettyProductName() + QStringLiteral("，")
                             + QSysInfo::currentCpuArchitecture());
        },
        [](const Case &one, Results &results) {
            if (one.program == QLatin1String("found") && one.fields.size() == 7)
                found(one.id, one.fields, results);
            else if (one.program == QLatin1String("kelvane") && one.fields.size() == 12)
                kelvane(one.id, one.fields, results);
            else
                return false;
            return true;
        });
}
