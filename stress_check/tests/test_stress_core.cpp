// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Tests of Kelvane's core: the grade tables and lookups, the unit conversion, the
// cracked-section stresses with their flooring and verdict, and the arithmetic
// failures. Stresses are compared as exact doubles.

#include "exact.h"
#include "grades.h"
#include "section.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Wraps the bytes without copying them, so the QByteArray must outlive the view. The lookup tests
// pass it a local that lives until the call returns; a temporary kept past its statement would
// leave the view dangling.
std::string_view view(const QByteArray &bytes)
{
    // size() is signed in Qt, and brace initialisation refuses a narrowing conversion to
    // std::size_t, hence the cast. Taking the length from size() also keeps the view independent
    // of a terminating zero.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The three worked sections as typed in the window.
constexpr TypedSection rectangularTyped{
    .h = 0.6, .b = 0.3, .hi = 0, .bi = 0, .agl = 20, .agy = 5, .bcl = 4, .bcy = 4, .mj = 100};
// The neutral axis comes out at 0.128715 m, less than the flange height of 0.15 m, so this section
// exercises the flange case. Lengths are in m, areas in cm2 and covers in cm, as typed.
constexpr TypedSection flangeTyped{
    .h = 0.8, .b = 0.2, .hi = 0.15, .bi = 1.5, .agl = 20, .agy = 0, .bcl = 5, .bcy = 0, .mj = 300};
// The neutral axis comes out at 0.279697 m, below the flange of 0.10 m, so this section exercises
// the web case.
constexpr TypedSection webTyped{
    .h = 0.9, .b = 0.25, .hi = 0.10, .bi = 0.8, .agl = 40, .agy = 0, .bcl = 6, .bcy = 0, .mj = 500};

// 20号 concrete.
constexpr ConcreteConstants concrete20{9000, 10};

// Goes through the real conversion, so h0 is derived as in a Run. value() throws when the
// conversion refuses the section, so this suits typed values that describe one; a row that needs
// broken values breaks them afterwards with changed(). The defaults stand for 20号 concrete and Ⅱ级
// steel.
SectionInput converted(const TypedSection &typed, int allowSteel = 185000,
                       SectionKind kind = SectionKind::rectangular)
{
    return toSectionInput(typed, concrete20, allowSteel, kind).value();
}

// Each box's flag by the box's name, in the boxes' order.
constexpr std::array<std::pair<const char *, bool BoxFlags::*>, 9> boxNames{{
    {"h", &BoxFlags::h},
    {"b", &BoxFlags::b},
    {"hi", &BoxFlags::hi},
    {"bi", &BoxFlags::bi},
    {"agl", &BoxFlags::agl},
    {"agy", &BoxFlags::agy},
    {"bcl", &BoxFlags::bcl},
    {"bcy", &BoxFlags::bcy},
    {"mj", &BoxFlags::mj},
}};

// The boxes named in a text of blank-separated names ("h bcl").
BoxFlags boxesNamed(const QString &names)
{
    // The braces set each flag to false, so a box that is not named stays unflagged and an empty
    // text gives no flags at all.
    BoxFlags flags{};
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto *box = std::find_if(boxNames.begin(), boxNames.end(),
                                       [&](const auto &entry) { return name == entry.first; });
        // A misspelt name in a data row stops the run here. Skipped instead, it would turn the
        // expected fault into no fault and change what the row tests.
        if (box == boxNames.end())
            qFatal("no box named %s", qPrintable(name));
        // The arrow binds tighter than the member-pointer operator, so this sets the flag the
        // table entry points to: "bcl" sets flags.bcl.
        flags.*box->second = true;
    }
    return flags;
}

// The names of the boxes flagged, in the boxes' order.
QString namesOf(const BoxFlags &flags)
{
    QStringList names;
    // Walking the table rather than the input makes the text canonical: flags set from "mj b" and
    // from "b mj" both read "b mj". Comparing these texts in sectionValues() also makes a mismatch
    // show the box names.
    for (const auto &[name, flag] : boxNames) {
        if (flags.*flag)
            names << QString::fromLatin1(name);
    }
    return names.join(QLatin1Char(' '));
}

// Returns an altered copy, so one base section can serve many rows. The change acts after
// conversion, which has two consequences: values are in m and m2, and h0 is not derived again. A
// change to h or bcl that should move the tensile steel must set h0 as well.
template<typename Change>
SectionInput changed(SectionInput input, Change change)
{
    change(input);
    return input;
}

} // namespace

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to fill its table of rows. The tests follow the path of a Run: grade text to constants,
// typed values to a SectionInput, that to unfloored working and to floored stresses with a
// verdict. The slots share no state, so their order does not matter.
class StressCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void gradeNames();
    void concreteLookup_data();
    void concreteLookup();
    void steelLookup_data();
    void steelLookup();

    void conversion();
    void conversionBeyondRange_data();
    void conversionBeyondRange();
    void sectionValues_data();
    void sectionValues();

    void sectionStresses_data();
    void sectionStresses();
    void noCompressiveSteel_data();
    void noCompressiveSteel();
    void verdict_data();
    void verdict();
    void failures_data();
    void failures();
    void noSection_data();
    void noSection();
    void zeroMoment_data();
    void zeroMoment();
    void axisAtFlangeHeightTakesFlangeCase();
    void webCaseWithFlangeAsWideAsRibFindsSameAxis();
    void webCaseDividesEachCubeTermByThree();

    void working_data();
    void working();

    void flooring_data();
    void flooring();
};

// The names are spelled here by code point, so a look-alike character in the
// tables (a Latin I, a compatibility ideograph) shows up; the order is the order
// of the lists.
void StressCoreTest::gradeNames()
{
    constexpr std::array<std::string_view, 6> concreteNames{"15\u53F7", "20\u53F7", "25\u53F7",
                                                            "30\u53F7", "40\u53F7", "50\u53F7"};
    constexpr std::array<std::string_view, 4> steelNames{"\u2160\u7EA7", "\u2161\u7EA7",
                                                         "\u2162\u7EA7", "5\u53F7"};

    // Comparing by index checks the spelling and the position together, so swapping two grades
    // fails as well. The message gives the index of the first entry that differs.
    for (std::size_t i = 0; i < concreteNames.size(); ++i)
        QVERIFY2(concreteGrades[i].name == concreteNames[i], qPrintable(QString::number(i)));
    for (std::size_t i = 0; i < steelNames.size(); ++i)
        QVERIFY2(steelGrades[i].name == steelNames[i], qPrintable(QString::number(i)));
}

void StressCoreTest::concreteLookup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("allowConcrete");
    QTest::addColumn<int>("modRatio");

    // Each row pairs the allowable concrete stress in kPa with the modular ratio n.
    QTest::newRow("15号") << QByteArray("15号") << 6500 << 15;
    QTest::newRow("20号") << QByteArray("20号") << 9000 << 10;
    QTest::newRow("25号") << QByteArray("25号") << 11000 << 10;
    QTest::newRow("30号") << QByteArray("30号") << 13000 << 10;
    QTest::newRow("40号") << QByteArray("40号") << 17500 << 8;
    QTest::newRow("50号") << QByteArray("50号") << 20000 << 8;
    // Text that matches no grade gives 0 for both constants, not an error. Further on, a ratio of
    // 0 makes the stress 0/0, which failures() expects to be reported as a failure.
    QTest::newRow("empty text matches nothing") << QByteArray("") << 0 << 0;
    QTest::newRow("leading blank is not trimmed") << QByteArray(" 20号") << 0 << 0;
    QTest::newRow("trailing blank is not trimmed") << QByteArray("20号 ") << 0 << 0;
    QTest::newRow("digits without 号") << QByteArray("20") << 0 << 0;
    QTest::newRow("35号 is no grade") << QByteArray("35号") << 0 << 0;
    QTest::newRow("45号 is no grade") << QByteArray("45号") << 0 << 0;
    // "5号" is also the ending of "15号" and "25号", so a lookup that matched part of a name would
    // wrongly find concrete here.
    QTest::newRow("steel 5号 is not concrete") << QByteArray("5号") << 0 << 0;
}

void StressCoreTest::concreteLookup()
{
    QFETCH(QByteArray, text);
    QFETCH(int, allowConcrete);
    QFETCH(int, modRatio);

    // The view borrows from the fetched text, which lives to the end of the function.
    const ConcreteConstants constants = lookupConcreteGrade(view(text));
    QCOMPARE(constants.allowConcrete, allowConcrete);
    QCOMPARE(constants.modRatio, modRatio);
}

void StressCoreTest::steelLookup_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("allowSteel");

    QTest::newRow("Ⅰ级") << QByteArray("Ⅰ级") << 135000;
    QTest::newRow("Ⅱ级") << QByteArray("Ⅱ级") << 185000;
    QTest::newRow("Ⅲ级") << QByteArray("Ⅲ级") << 210000;
    QTest::newRow("5号") << QByteArray("5号") << 160000;
    QTest::newRow("empty text matches nothing") << QByteArray("") << 0;
    // The two spellings look alike on screen but differ in their bytes, and the lookup has to tell
    // them apart.
    QTest::newRow("two Latin I for Ⅱ") << QByteArray("II级") << 0;
    QTest::newRow("numeral without 级") << QByteArray("Ⅱ") << 0;
    QTest::newRow("trailing blank is not trimmed") << QByteArray("5号 ") << 0;
    QTest::newRow("concrete 20号 is not steel") << QByteArray("20号") << 0;
}

void StressCoreTest::steelLookup()
{
    QFETCH(QByteArray, text);
    QFETCH(int, allowSteel);

    // An unmatched text gives an allowable of 0. The verdict then fails for a positive steel
    // stress, as a row of verdict_data() shows.
    QCOMPARE(lookupSteelGrade(view(text)), allowSteel);
}

// Areas go from cm2 to m2, covers from cm to m, and h0 is taken from the converted
// cover: 0.6 - 0.04 rounds to just below 0.56.
void StressCoreTest::conversion()
{
    // The two areas and the two covers have different values, so a mix-up of tensile and
    // compressive steel would show. For example, agl 20 cm2 becomes 0.002 m2 and bcy 3 cm becomes
    // 0.03 m.
    const std::optional<SectionInput> input
        = toSectionInput({.h = 0.6,
                          .b = 0.3,
                          .hi = 0.15,
                          .bi = 1.5,
                          .agl = 20,
                          .agy = 5,
                          .bcl = 4,
                          .bcy = 3,
                          .mj = 100},
                         {9000, 10}, 185000, SectionKind::rectangular);
    QVERIFY(input.has_value());
    COMPARE_EXACT(input->h, 0.6);
    COMPARE_EXACT(input->b, 0.3);
    // The flange values are carried over even though the kind is rectangular and its formulas do
    // not use them.
    COMPARE_EXACT(input->hi, 0.15);
    COMPARE_EXACT(input->bi, 1.5);
    COMPARE_EXACT(input->agl, 0.002);
    COMPARE_EXACT(input->agy, 0.0005);
    COMPARE_EXACT(input->bcl, 0.04);
    COMPARE_EXACT(input->bcy, 0.03);
    // The literal is the double just below 0.56. Writing 0.56 here would fail the exact
    // comparison, and so would deriving h0 in another order that rounds differently.
    COMPARE_EXACT(input->h0, 0.55999999999999994);
    COMPARE_EXACT(input->mj, 100.0);
    COMPARE_EXACT(input->modRatio, 10.0);
    COMPARE_EXACT(input->allowConcrete, 9000.0);
    COMPARE_EXACT(input->allowSteel, 185000.0);
}

void StressCoreTest::conversionBeyondRange_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("bcl");
    QTest::addColumn<bool>("converts");

    // The cover is divided down to 1e306 m before it is subtracted, so h0 is about 9.9e307 and
    // still finite.
    QTest::newRow("huge height and cover stay in range") << 1e308 << 1e308 << true;
    // The cover becomes -1e306 m, and subtracting it adds to DBL_MAX, about 1.798e308. The sum of
    // about 1.808e308 has no finite double, so the conversion gives no value.
    QTest::newRow("h - bcl above the double range") << DBL_MAX << -1e308 << false;
    QTest::newRow("h - bcl below the double range") << -DBL_MAX << 1e308 << false;
}

void StressCoreTest::conversionBeyondRange()
{
    QFETCH(double, h);
    QFETCH(double, bcl);
    QFETCH(bool, converts);

    TypedSection typed = rectangularTyped;
    typed.h = h;
    typed.bcl = bcl;
    // With no section kind the values are not checked for sense, so a refusal here comes from the
    // arithmetic alone. A rectangular kind would already refuse the negative height and the
    // negative cover.
    QCOMPARE(toSectionInput(typed, concrete20, 185000, SectionKind::none).has_value(), converts);
}

// A Run checks a section only when its values describe one: no negative value
// in a box the section kind uses, the tensile steel inside the member, a
// compressive bar no deeper than the tensile steel. The boxes at fault are
// those whose values break a rule; a rule between two values is tested only
// when neither is at fault by itself, and among the boxes whose text gave a
// number (all but those the row names as unknown).
void StressCoreTest::sectionValues_data()
{
    QTest::addColumn<TypedSection>("typed");
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("faults");

    // Counterpart of changed() for typed values. It acts before the conversion, so areas and
    // covers are in cm2 and cm, and h0 follows from the altered numbers.
    const auto with = [](TypedSection typed, auto change) {
        change(typed);
        return typed;
    };
    const auto rect = SectionKind::rectangular;
    const auto tee = SectionKind::tee;
    QTest::newRow("worked rectangular section") << rectangularTyped << rect << ""
                                                << "";
    QTest::newRow("negative compressive area, rectangular")
        << with(rectangularTyped, [](TypedSection &t) { t.agy = -5; }) << rect << ""
        << "agy";
    // The T-section formulas take no compressive steel, so a negative number left in that box must
    // not block the Run.
    QTest::newRow("negative compressive area, unused by a T-section")
        << with(flangeTyped, [](TypedSection &t) { t.agy = -5; }) << tee << ""
        << "";
    QTest::newRow("negative moment")
        << with(rectangularTyped, [](TypedSection &t) { t.mj = -100; }) << rect << ""
        << "mj";
    // -0.0 compares equal to 0, so the rule has to be a comparison with 0 and not a test of the
    // sign bit.
    QTest::newRow("-0 moment is no negative value")
        << with(rectangularTyped, [](TypedSection &t) { t.mj = -0.0; }) << rect << ""
        << "";
    QTest::newRow("negative flange height, T-section")
        << with(flangeTyped, [](TypedSection &t) { t.hi = -0.15; }) << tee << ""
        << "hi";
    QTest::newRow("negative flange width, unused by a rectangular section")
        << with(rectangularTyped, [](TypedSection &t) { t.bi = -1.5; }) << rect << ""
        << "";
    QTest::newRow("negative tensile cover: the cover alone")
        << with(webTyped, [](TypedSection &t) { t.bcl = -6; }) << tee << ""
        << "bcl";
    // h - a would be -0.6 - 0.04 = -0.64, which also breaks the rule that the tensile steel lies
    // inside the member. That rule is skipped because h is already at fault, so bcl stays
    // unflagged.
    QTest::newRow("negative height: the height alone")
        << with(rectangularTyped, [](TypedSection &t) { t.h = -0.6; }) << rect << ""
        << "h";
    QTest::newRow("negative values in several boxes") << with(rectangularTyped,
                                                              [](TypedSection &t) {
                                                                  t.b = -0.3;
                                                                  t.bcy = -4;
                                                                  t.mj = -1;
                                                              })
                                                      << rect << ""
                                                      << "b bcy mj";
    // 60 cm equals the height of 0.6 m. The bound is strict: h0 has to be above 0. Both boxes are
    // flagged, since either one could be the wrong one.
    QTest::newRow("tensile cover at the member's height: h0 = 0")
        << with(rectangularTyped, [](TypedSection &t) { t.bcl = 60; }) << rect << ""
        << "h bcl";
    QTest::newRow("tensile cover beyond the member's height")
        << with(flangeTyped, [](TypedSection &t) { t.bcl = 90; }) << tee << ""
        << "h bcl";
    // The height without a number reads as 0, which would put h0 at -0.04. The rule between h and
    // bcl needs both numbers, so it is not tested and neither box is flagged.
    QTest::newRow("height without a number: the cover is not blamed")
        << with(rectangularTyped, [](TypedSection &t) { t.h = 0; }) << rect << "h"
        << "";
    // Zero is not negative, so this section passes the check and converts. The failure appears
    // later, in computeSectionStresses(), as the b = 0 row of failures_data() shows.
    QTest::newRow("zero width stays, for the division to fail")
        << with(rectangularTyped, [](TypedSection &t) { t.b = 0; }) << rect << ""
        << "";
    QTest::newRow("no section: nothing is checked") << with(rectangularTyped,
                                                            [](TypedSection &t) {
                                                                t.h = -1;
                                                                t.mj = -1;
                                                            })
                                                    << SectionKind::none << ""
                                                    << "";

    // h0 = 0.6 - 0.04 is 0.5599999999999999, a' = 0.57 lies below it.
    const TypedSection below = with(rectangularTyped, [](TypedSection &t) { t.bcy = 57; });
    // Unlike a tensile cover that leaves no room, this flags one box: the tensile steel is placed
    // validly, so the compressive cover carries the blame.
    QTest::newRow("compressive bar below the tensile steel") << below << rect << ""
                                                             << "bcy";
    // 56 cm is 0.56 m, about 1e-16 above the rounded h0, so a plain comparison with h0 would
    // reject a bar lying exactly level with the tensile steel.
    QTest::newRow("compressive bar at the tensile steel, a' = h - a, above the rounded h0")
        << with(rectangularTyped, [](TypedSection &t) { t.bcy = 56; }) << rect << ""
        << "";
    // This bar is about 1e-14 m too deep and must be rejected. Together with the row above it
    // bounds the leeway: a rounding error passes, a real difference of 1e-14 m does not.
    QTest::newRow("compressive bar a hair below the tensile steel")
        << with(rectangularTyped, [](TypedSection &t) { t.bcy = 56.000000000001; }) << rect << ""
        << "bcy";
    // Without area there is no bar, so its cover is not tested. noCompressiveSteel() checks that
    // the calculation agrees.
    QTest::newRow("compressive cover below the tensile steel, no compressive area")
        << with(below, [](TypedSection &t) { t.agy = 0; }) << rect << ""
        << "";
    QTest::newRow("compressive cover below the tensile steel, a compressive area of -0")
        << with(below, [](TypedSection &t) { t.agy = -0.0; }) << rect << ""
        << "";
    QTest::newRow("compressive cover below the tensile steel, unused by a T-section")
        << with(flangeTyped,
                [](TypedSection &t) {
                    t.agy = 5;
                    t.bcy = 90;
                })
        << tee << ""
        << "";
    // The tensile cover of 60 cm leaves h0 at 0, so h and bcl are at fault. The bar's depth is
    // then not measured against them, and bcy stays unflagged although 57 cm was rejected above.
    QTest::newRow("compressive bar below the tensile steel of no room: the tensile cover")
        << with(below, [](TypedSection &t) { t.bcl = 60; }) << rect << ""
        << "h bcl";
    // The typed area still holds 5, but it is marked as not known. Whether there is a bar at all
    // is then open, so the cover is not judged.
    QTest::newRow("compressive area without a number: its cover is not blamed")
        << below << rect << "agy"
        << "";
    QTest::newRow("flange narrower than the rib is a section")
        << with(webTyped, [](TypedSection &t) { t.bi = 0.2; }) << tee << ""
        << "";
}

void StressCoreTest::sectionValues()
{
    QFETCH(TypedSection, typed);
    QFETCH(SectionKind, kind);
    QFETCH(QString, unknown);
    QFETCH(QString, faults);

    // The rows name the unknown boxes because they are few; sectionFaults() wants the known ones,
    // so each flag is inverted in the loop below.
    const BoxFlags unknownBoxes = boxesNamed(unknown);
    BoxFlags known{};
    for (const auto &[name, flag] : boxNames)
        known.*flag = !(unknownBoxes.*flag);
    // Both sides go through namesOf(), so the order in which a row lists its names has no effect.
    QCOMPARE(namesOf(sectionFaults(typed, kind, known)), namesOf(boxesNamed(faults)));
    // toSectionInput() is not told which boxes are known, so it can be held against the expected
    // faults only when no box is unknown. It must then refuse exactly the sections that have a
    // fault.
    if (unknown.isEmpty())
        QCOMPARE(toSectionInput(typed, concrete20, 185000, kind).has_value(), faults.isEmpty());
}

// The worked sections, then sections whose moment puts a stress within a bit or
// two of a thousandth, where the flooring shows how each cube is evaluated.
void StressCoreTest::sectionStresses_data()
{
    QTest::addColumn<TypedSection>("typed");
    QTest::addColumn<int>("allowSteel");
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<double>("ysh");
    QTest::addColumn<double>("ysgl");
    QTest::addColumn<double>("ysgy");
    QTest::addColumn<bool>("passed");

    // Traced with x = 0.204667 and I0 = 0.00351813: concrete 100·x / I0 gives about 5817.5,
    // tensile steel 10·100·(0.56 − x) / I0 about 101000, compressive steel 10·100·(x − 0.04) / I0
    // about 46805. They stay within 9000 and 185000 kPa.
    QTest::newRow("rectangular, both reinforcements, passes")
        << rectangularTyped << 185000 << SectionKind::rectangular << 5817.509 << 101000.466
        << 46805.414 << true;
    // The concrete stress is within 9000, but 212135.585 exceeds even the 210000 of Ⅲ级, so one
    // steel stress alone fails the verdict.
    QTest::newRow("T-section, axis in the flange, tensile steel above Ⅲ级")
        << flangeTyped << 210000 << SectionKind::tee << 4394.935 << 212135.585 << 0.0 << false;
    // The first axis, found as if the flange filled the compression zone, solves 0.4x² + 0.04x −
    // 0.0336 = 0 and is about 0.244 m. That is below the flange height of 0.10 m, so the web case
    // solves again and gets 0.279697 m.
    QTest::newRow("T-section, axis in the web, passes")
        << webTyped << 185000 << SectionKind::tee << 8070.359 << 161669.561 << 0.0 << true;
    // A flange narrower than the rib: a section narrow at its top, computed by
    // the same formulas, with a deeper axis than the rectangle of the rib's width.
    QTest::newRow("T-section, flange narrower than the rib")
        << TypedSection{.h = 0.6,
                        .b = 0.3,
                        .hi = 0.1,
                        .bi = 0.2,
                        .agl = 20,
                        .agy = 0,
                        .bcl = 4,
                        .bcy = 0,
                        .mj = 100}
        << 185000 << SectionKind::tee << 7707.474 << 105952.742 << 0.0 << true;

    // Evaluated the other way (power against products) each cube moves the floored
    // concrete stress by a thousandth: to 4455.014, 6273.998, 10410.89 and 14959.098.
    QTest::newRow("rectangular cube as three products")
        << TypedSection{.h = 0.7,
                        .b = 0.3,
                        .hi = 0,
                        .bi = 0,
                        .agl = 20,
                        .agy = 5,
                        .bcl = 4,
                        .bcy = 4,
                        .mj = 99.9999912480168}
        << 185000 << SectionKind::rectangular << 4455.013 << 85005.57 << 36698.278 << true;
    // The two ways of cubing can round to neighbouring doubles. The moment is tuned so that this
    // last bit decides between 6273.998 and 6273.999; changing a number in the row loses that
    // sensitivity.
    QTest::newRow("flange case x^3 as a power")
        << TypedSection{.h = 0.7,
                        .b = 0.2,
                        .hi = 0.15,
                        .bi = 1.2,
                        .agl = 20,
                        .agy = 0,
                        .bcl = 5,
                        .bcy = 0,
                        .mj = 300.00002335773246}
        << 185000 << SectionKind::tee << 6273.999 << 247452.619 << 0.0 << false;
    // The web case has two cubes. This row is sensitive to the way x^3 is evaluated, the next one
    // to the way (x - hi)^3 is.
    QTest::newRow("web case x^3 as a power")
        << TypedSection{.h = 0.8,
                        .b = 0.25,
                        .hi = 0.10,
                        .bi = 0.8,
                        .agl = 30,
                        .agy = 0,
                        .bcl = 6,
                        .bcy = 0,
                        .mj = 499.9999814182932}
        << 185000 << SectionKind::tee << 10410.889 << 243819.182 << 0.0 << false;
    QTest::newRow("web case (x - hi)^3 as a power")
        << TypedSection{.h = 0.6,
                        .b = 0.25,
                        .hi = 0.05,
                        .bi = 1.2,
                        .agl = 40,
                        .agy = 0,
                        .bcl = 6,
                        .bcy = 0,
                        .mj = 499.99998806237807}
        << 185000 << SectionKind::tee << 14959.099 << 250133.656 << 0.0 << false;
}

void StressCoreTest::sectionStresses()
{
    QFETCH(TypedSection, typed);
    QFETCH(int, allowSteel);
    QFETCH(SectionKind, kind);
    QFETCH(double, ysh);
    QFETCH(double, ysgl);
    QFETCH(double, ysgy);
    QFETCH(bool, passed);

    // The kind is used twice: the conversion checks the boxes that kind uses, and the calculation
    // picks its formulas by it. Passing different kinds would compute with values that were never
    // checked for them.
    const std::optional<SectionResult> result
        = computeSectionStresses(converted(typed, allowSteel, kind), kind);
    QVERIFY(result.has_value());
    COMPARE_EXACT(result->ysh, ysh);
    COMPARE_EXACT(result->ysgl, ysgl);
    COMPARE_EXACT(result->ysgy, ysgy);
    QCOMPARE(result->passed, passed);
}

// A rectangular section without compressive reinforcement has no bar to
// stress: sigma's is 0 and passes, wherever its cover lies. The neutral axis
// and the other two stresses stay as the formulas give them.
void StressCoreTest::noCompressiveSteel_data()
{
    QTest::addColumn<TypedSection>("typed");
    QTest::addColumn<double>("ysh");
    QTest::addColumn<double>("ysgl");

    // 50号 (n 8, 20000 kPa) and Ⅰ级 (135000 kPa), 100 cm2 of tensile steel:
    // at the cover 0 sigma's would be 140036.146, above the allowable.
    const TypedSection heavy{
        .h = 0.6, .b = 0.3, .hi = 0, .bi = 0, .agl = 100, .agy = 0, .bcl = 4, .bcy = 0, .mj = 400};
    // 17504.518 is below 20000 and 89647.699 below 135000, so the verdict depends on the absent
    // bar: counting its 140036.146 would make this section fail.
    QTest::newRow("no compressive area, no cover") << heavy << 17504.518 << 89647.699;
    TypedSection minusZero = heavy;
    // An area of -0 has to behave like 0 throughout, or its sign could carry over into the
    // compressive stress.
    minusZero.agy = -0.0;
    QTest::newRow("a compressive area of -0") << minusZero << 17504.518 << 89647.699;
    // Below the axis sigma's would be negative, below the tensile steel too.
    TypedSection deepCover = heavy;
    // 57 cm lies below the tensile steel at 56 cm. The conversion accepts it because the area is
    // 0, so the calculation has to cope with it.
    deepCover.bcy = 57;
    QTest::newRow("a cover below the tensile steel") << deepCover << 17504.518 << 89647.699;
}

void StressCoreTest::noCompressiveSteel()
{
    QFETCH(TypedSection, typed);
    QFETCH(double, ysh);
    QFETCH(double, ysgl);

    const std::optional<SectionInput> input
        = toSectionInput(typed, {20000, 8}, 135000, SectionKind::rectangular);
    QVERIFY(input.has_value());
    const std::optional<SectionResult> result
        = computeSectionStresses(*input, SectionKind::rectangular);
    QVERIFY(result.has_value());
    COMPARE_EXACT(result->ysh, ysh);
    COMPARE_EXACT(result->ysgl, ysgl);
    COMPARE_EXACT(result->ysgy, 0.0);
    // -0.0 compares equal to 0.0, so the sign bit is tested on its own.
    QVERIFY(!std::signbit(result->ysgy));
    QVERIFY(result->passed);
    // The unfloored working has to report the same 0, so that the sheet does not show a stress the
    // verdict ignores.
    const std::optional<SectionWorking> working
        = computeSectionWorking(*input, SectionKind::rectangular);
    QVERIFY(working.has_value());
    COMPARE_EXACT(working->ysgy, 0.0);
}

// The verdict compares the floored stresses, equality passes, and the one steel
// allowable bounds both steel stresses.
void StressCoreTest::verdict_data()
{
    QTest::addColumn<SectionInput>("input");
    QTest::addColumn<bool>("passed");

    const SectionInput worked = converted(rectangularTyped);
    // 1000 cm2 of tensile steel pushes the axis so deep that the compressive steel
    // carries more stress (28410.739) than the tensile steel (2531.968).
    const SectionInput deepAxis = changed(worked, [](SectionInput &s) { s.agl = 0.1; });

    // The unfloored stress can lie up to a thousandth above this allowable, so comparing before
    // flooring could fail a section whose displayed values are equal.
    QTest::newRow("floored concrete stress equal to its allowable passes")
        << changed(worked, [](SectionInput &s) { s.allowConcrete = 5817.509; }) << true;
    QTest::newRow("concrete stress a thousandth above its allowable fails")
        << changed(worked, [](SectionInput &s) { s.allowConcrete = 5817.508; }) << false;
    QTest::newRow("floored tensile steel stress equal to its allowable passes")
        << changed(worked, [](SectionInput &s) { s.allowSteel = 101000.466; }) << true;
    QTest::newRow("tensile steel stress a thousandth above its allowable fails")
        << changed(worked, [](SectionInput &s) { s.allowSteel = 101000.465; }) << false;
    // 0 is what lookupSteelGrade() returns for an unmatched text, so a missing grade needs no flag
    // of its own to fail the verdict.
    QTest::newRow("unmatched steel grade fails any positive steel stress")
        << changed(worked, [](SectionInput &s) { s.allowSteel = 0; }) << false;
    QTest::newRow("floored compressive steel stress equal to the steel allowable passes")
        << changed(deepAxis, [](SectionInput &s) { s.allowSteel = 28410.739; }) << true;
    // The tensile stress of 2531.968 is far within the allowable, and the concrete stays within
    // 9000. The failure therefore shows that the compressive stress is compared too.
    QTest::newRow("compressive steel stress alone above the steel allowable fails")
        << changed(deepAxis, [](SectionInput &s) { s.allowSteel = 28410.738; }) << false;
    // The compressive cover of 0.3 m lies below the axis: sigma's is
    // -23662.578, sigma s 99936.639, and a negative stress passes.
    QTest::newRow("negative compressive steel stress passes") << changed(
        worked, [](SectionInput &s) {
            // The axis moves to about 0.219 m, above the bar at 0.3 m, so the bar is in tension
            // and its stress is negative. h0 does not depend on bcy and needs no change.
            s.bcy = 0.3;
            s.allowSteel = 99936.639;
        }) << true;
}

void StressCoreTest::verdict()
{
    QFETCH(SectionInput, input);
    QFETCH(bool, passed);

    const std::optional<SectionResult> result
        = computeSectionStresses(input, SectionKind::rectangular);
    QVERIFY(result.has_value());
    QCOMPARE(result->passed, passed);
}

void StressCoreTest::failures_data()
{
    QTest::addColumn<SectionInput>("input");
    QTest::addColumn<SectionKind>("kind");

    // The rows start from sections that convert and are broken afterwards, because the conversion
    // would refuse some of these values before the calculation saw them.
    const SectionInput rectangular = converted(rectangularTyped);
    const SectionInput flange = converted(flangeTyped, 185000, SectionKind::tee);
    const SectionInput web = converted(webTyped, 185000, SectionKind::tee);

    QTest::newRow("rectangular with b = 0: the axis divides by A = 0")
        << changed(rectangular, [](SectionInput &s) { s.b = 0; }) << SectionKind::rectangular;
    QTest::newRow("T-section with bi = 0: the first axis divides by A = 0")
        << changed(flange, [](SectionInput &s) { s.bi = 0; }) << SectionKind::tee;
    // The first axis uses bi and not b, so it is still found, at about 0.244 m. It lies below the
    // flange, which leads to the web case and its division by the zero width.
    QTest::newRow("T-section web case with b = 0: J and K divide by 0")
        << changed(web, [](SectionInput &s) { s.b = 0; }) << SectionKind::tee;
    // A ratio of 0 is also what an unmatched concrete grade gives. 0/0 is NaN, for which each
    // ordering comparison is false, so it has to be caught as a failure and not left to the
    // verdict.
    QTest::newRow("rectangular with n = 0: axis and I0 are 0, the stress is 0/0")
        << changed(rectangular, [](SectionInput &s) { s.modRatio = 0; })
        << SectionKind::rectangular;
    QTest::newRow("T-section with n = 0: axis and I0 are 0, the stress is 0/0")
        << changed(flange, [](SectionInput &s) { s.modRatio = 0; }) << SectionKind::tee;
    QTest::newRow("cover larger than the height: negative discriminant") << changed(
        rectangular, [](SectionInput &s) {
            // h0 is set by hand to 0.1 - 0.2. With the compressive steel removed the equation is
            // 0.15x² + 0.02x + 0.002 = 0, whose discriminant 0.0004 − 0.0012 is negative.
            s.h = 0.1;
            s.bcl = 0.2;
            s.h0 = -0.1;
            s.agy = 0;
        }) << SectionKind::rectangular;
    QTest::newRow("flange narrower than the rib, negative flange height: (J*J)+K < 0") << changed(
        web, [](SectionInput &s) {
            // The first axis is about 0.23 m, which lies beyond a flange height of -1, so the web
            // case is entered. Its equation 0.5x² + 0.82x + 0.39 = 0 has no real root, as 0.6724 −
            // 0.78 is negative.
            s.b = 1.0;
            s.bi = 0.2;
            s.hi = -1.0;
            s.agl = 0.002;
            s.h0 = 0.5;
        }) << SectionKind::tee;
    // Unchecked, each of the next three would make I0 infinite and the stresses
    // quietly 0.
    QTest::newRow("product beyond the double range in I0") << changed(
        rectangular, [](SectionInput &s) {
            // The axis grows with the square root of h0 and stays finite, near 4e99 m. The squared
            // distance to the tensile steel would be about 1e400, so the first overflow is in I0.
            s.h = 1e200;
            s.h0 = 1e200;
        }) << SectionKind::rectangular;
    QTest::newRow("sum of finite terms beyond the double range in I0") << changed(
        rectangular, [](SectionInput &s) {
            // The axis is about 6.8e154 m. The concrete term is then about 5.3e307 and the steel
            // term about 1.36e308, each below DBL_MAX of about 1.8e308, but their sum of about
            // 1.89e308 is not. The numbers depend on each other; changing one can move the
            // overflow elsewhere.
            s.b = 5e-157;
            s.agl = 0.001;
            s.agy = 0;
            s.h = 1.85e155;
            s.h0 = 1.85e155;
        }) << SectionKind::rectangular;
    QTest::newRow("power beyond the double range in I0, flange case") << changed(
        flange, [](SectionInput &s) {
            // The huge flange height keeps the axis, near 1.6e149 m, inside the flange. Its cube
            // would be about 4e447, beyond the range of a double.
            s.hi = 1e200;
            s.h = 1e300;
            s.h0 = 1e300;
        }) << SectionKind::tee;
    // The concrete stress would still be finite, about 5.8e307. The tensile steel stress,
    // 10·1e306·0.355 / 0.00352, is about 1e309 and overflows in the quotient.
    QTest::newRow("stress quotient beyond the double range")
        << changed(rectangular, [](SectionInput &s) { s.mj = 1e306; }) << SectionKind::rectangular;
    // The stress itself, about 1.01e306, is finite. Flooring multiplies by 1000 first, so
    // floorToThousandths() gives no value and the whole calculation has to fail with it.
    QTest::newRow("tensile steel stress of 1e306 kPa: times 1000 beyond the range")
        << changed(rectangular, [](SectionInput &s) { s.mj = 1e303; }) << SectionKind::rectangular;
}

void StressCoreTest::failures()
{
    QFETCH(SectionInput, input);
    QFETCH(SectionKind, kind);

    // One failing step leaves no result at all, not partly filled stresses. The test cannot tell
    // which step failed; the row names say which one is meant.
    QVERIFY(!computeSectionStresses(input, kind).has_value());
}

void StressCoreTest::noSection_data()
{
    QTest::addColumn<SectionInput>("input");

    QTest::newRow("worked rectangular input") << converted(rectangularTyped);
    // With a section kind these values would divide by 0. With none, no formula may run, so the
    // result is still zero stresses and a pass.
    QTest::newRow("no grade matched and zero width")
        << changed(converted(rectangularTyped), [](SectionInput &s) {
               s.b = 0;
               s.modRatio = 0;
               s.allowConcrete = 0;
               s.allowSteel = 0;
           });
    QTest::newRow("values that overflow any computation")
        << changed(converted(rectangularTyped), [](SectionInput &s) { s.mj = DBL_MAX; });
}

void StressCoreTest::noSection()
{
    QFETCH(SectionInput, input);

    // No section is a successful result with zero stresses, in contrast to an arithmetic failure,
    // which gives no result.
    const std::optional<SectionResult> result = computeSectionStresses(input, SectionKind::none);
    QVERIFY(result.has_value());
    COMPARE_EXACT(result->ysh, 0.0);
    COMPARE_EXACT(result->ysgl, 0.0);
    COMPARE_EXACT(result->ysgy, 0.0);
    QVERIFY(result->passed);
}

void StressCoreTest::zeroMoment_data()
{
    QTest::addColumn<SectionInput>("input");
    QTest::addColumn<SectionKind>("kind");

    const auto noMoment = [](SectionInput &s) { s.mj = 0; };
    QTest::newRow("rectangular") << changed(converted(rectangularTyped), noMoment)
                                 << SectionKind::rectangular;
    QTest::newRow("T-section, flange case")
        << changed(converted(flangeTyped, 185000, SectionKind::tee), noMoment) << SectionKind::tee;
    QTest::newRow("T-section, web case")
        << changed(converted(webTyped, 185000, SectionKind::tee), noMoment) << SectionKind::tee;
    // x - bcy < 0, so sigma's is 0 times a negative number, a -0 before flooring.
    QTest::newRow("rectangular, compressive cover below the axis") << changed(
        converted(rectangularTyped), [](SectionInput &s) {
            // The axis is about 0.219 m, so the distance x - 0.3 is negative and the product with
            // the zero moment carries a minus sign that flooring has to remove.
            s.mj = 0;
            s.bcy = 0.3;
        }) << SectionKind::rectangular;
}

void StressCoreTest::zeroMoment()
{
    QFETCH(SectionInput, input);
    QFETCH(SectionKind, kind);

    const std::optional<SectionResult> result = computeSectionStresses(input, kind);
    QVERIFY(result.has_value());
    // The sign is tested separately because -0.0 equals 0.0 in a comparison, yet would print with
    // a minus sign.
    for (const double stress : {result->ysh, result->ysgl, result->ysgy}) {
        COMPARE_EXACT(stress, 0.0);
        QVERIFY2(!std::signbit(stress), "a zero stress must not be -0");
    }
    QVERIFY(result->passed);
}

// With bi = 2, n = 8, As = 0.0625 m2 and h0 = 1 the first axis is exactly 0.5 m.
// A zero rib width makes the web case fail, so a result proves the flange case ran.
void StressCoreTest::axisAtFlangeHeightTakesFlangeCase()
{
    // Built directly, since each number must be exact in binary. With n·As = 8·0.0625 = 0.5 the
    // equation is x² = 0.5·(1 − x), and x = 0.5 solves it: 0.25 on both sides. The axis then
    // equals hi without a rounding error.
    const SectionInput atAxis{.h = 1,
                              .b = 0,
                              .hi = 0.5,
                              .bi = 2,
                              .agl = 0.0625,
                              .agy = 0,
                              .bcl = 0,
                              .bcy = 0,
                              .h0 = 1,
                              .mj = 1,
                              .modRatio = 8,
                              .allowConcrete = 9000,
                              .allowSteel = 185000};

    const std::optional<SectionResult> equal = computeSectionStresses(atAxis, SectionKind::tee);
    QVERIFY(equal.has_value());
    // A flange of 10 m surely holds the axis. Equal stresses show that the flange height picks the
    // case but does not enter the flange formulas.
    const std::optional<SectionResult> deepFlange = computeSectionStresses(
        changed(atAxis, [](SectionInput &s) { s.hi = 10; }), SectionKind::tee);
    QVERIFY(deepFlange.has_value());
    COMPARE_EXACT(equal->ysh, deepFlange->ysh);
    COMPARE_EXACT(equal->ysgl, deepFlange->ysgl);

    // One representable step below 0.5 puts the axis just outside the flange. The web case then
    // divides by b = 0 and fails, which pins the boundary to the exact double.
    const SectionInput justBelow
        = changed(atAxis, [](SectionInput &s) { s.hi = std::nextafter(0.5, 0.0); });
    QVERIFY(!computeSectionStresses(justBelow, SectionKind::tee).has_value());
}

// With the flange as wide as the rib the web case solves the flange case's equation
// again; the floored stresses agree with those of a flange deep enough to hold the axis.
void StressCoreTest::webCaseWithFlangeAsWideAsRibFindsSameAxis()
{
    // The overhang bi - b becomes 0, so its terms drop out of the web equations. The first axis
    // depends on bi and stays at about 0.244 m, below the 0.10 m flange, so the web case still
    // runs.
    const SectionInput web = changed(converted(webTyped, 185000, SectionKind::tee),
                                     [](SectionInput &s) { s.b = s.bi; });
    // The same section with hi = 10 holds the axis in its flange and takes the other case.
    const SectionInput flange = changed(web, [](SectionInput &s) { s.hi = 10; });

    const std::optional<SectionResult> webResult = computeSectionStresses(web, SectionKind::tee);
    const std::optional<SectionResult> flangeResult
        = computeSectionStresses(flange, SectionKind::tee);
    QVERIFY(webResult.has_value());
    QVERIFY(flangeResult.has_value());
    // The two cases reach the axis through different operations and may differ in the last bits,
    // so the floored stresses are compared and not the working.
    COMPARE_EXACT(webResult->ysh, flangeResult->ysh);
    COMPARE_EXACT(webResult->ysgl, flangeResult->ysgl);
}

// I0 in the web case is (b'f·x³ / 3 − (b'f − b)·(x − h'f)³ / 3) + n·As·(h0 − x)²,
// each cube term divided by 3 on its own; one division after the difference
// gives 0.011376157525618108 for this section.
void StressCoreTest::webCaseDividesEachCubeTermByThree()
{
    constexpr TypedSection typed{.h = 0.8,
                                 .b = 0.2,
                                 .hi = 0.08,
                                 .bi = 0.6,
                                 .agl = 40,
                                 .agy = 0,
                                 .bcl = 7,
                                 .bcy = 0,
                                 .mj = 300};
    const std::optional<SectionWorking> working
        = computeSectionWorking(converted(typed, 185000, SectionKind::tee), SectionKind::tee);
    QVERIFY(working);
    // The axis has to lie in the web, or the I0 below would come from another formula. The casts
    // to int let QCOMPARE print the values when they differ.
    QCOMPARE(int(working->axis), int(AxisCase::web));
    // The hexadecimal literal states the double bit by bit, about 0.0113761575. The two orders of
    // division differ in the last bits, which flooring could hide, so the unfloored I0 is
    // compared.
    COMPARE_EXACT(working->I0, 0x1.74c620436a0e2p-7);
}

// The working the calculation sheet shows is the one the stresses come from:
// the same axis and moment of inertia, and stresses that floor to the result.
void StressCoreTest::working_data()
{
    QTest::addColumn<SectionInput>("input");
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("I0");

    // x and I0 are given as text with six significant digits, which makes them easy to check by
    // hand; the exact comparisons are left to the stresses.
    QTest::newRow("rectangular") << converted(rectangularTyped) << SectionKind::rectangular
                                 << int(AxisCase::rectangular) << "0.204667"
                                 << "0.00351813";
    QTest::newRow("T-section, axis in the flange")
        << converted(flangeTyped, 185000, SectionKind::tee) << SectionKind::tee
        << int(AxisCase::flange) << "0.128715"
        << "0.00878615";
    QTest::newRow("T-section, axis in the web")
        << converted(webTyped, 185000, SectionKind::tee) << SectionKind::tee << int(AxisCase::web)
        << "0.279697"
        << "0.0173287";
}

void StressCoreTest::working()
{
    QFETCH(SectionInput, input);
    QFETCH(SectionKind, kind);
    QFETCH(int, axis);
    QFETCH(QString, x);
    QFETCH(QString, I0);

    const std::optional<SectionWorking> working = computeSectionWorking(input, kind);
    const std::optional<SectionResult> result = computeSectionStresses(input, kind);
    QVERIFY(working && result);
    QCOMPARE(int(working->axis), axis);
    QCOMPARE(QString::number(working->x, 'g', 6), x);
    QCOMPARE(QString::number(working->I0, 'g', 6), I0);
    // The working holds unfloored stresses. Flooring them here must give the very doubles of the
    // result, so the sheet and the verdict cannot drift apart.
    COMPARE_EXACT(floorToThousandths(working->ysh).value(), result->ysh);
    COMPARE_EXACT(floorToThousandths(working->ysgl).value(), result->ysgl);
    COMPARE_EXACT(floorToThousandths(working->ysgy).value(), result->ysgy);
    // Without a section there is no working to show, although computeSectionStresses() does return
    // zero stresses for that kind.
    QVERIFY(!computeSectionWorking(input, SectionKind::none));
}

void StressCoreTest::flooring_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<double>>("floored");

    // The product is 1004.9999999999999 in doubles, so the floor is 1004 and the result 1.004. No
    // tolerance is added to lift it to 1.005.
    QTest::newRow("1.005 times 1000 lies just below 1005") << 1.005 << std::optional(1.004);
    // -12345.1 floors to -12346. Truncation would give -12.345, closer to zero.
    QTest::newRow("negative values floor towards minus infinity")
        << -12.3451 << std::optional(-12.346);
    QTest::newRow("less than a thousandth above 6500 gives 6500")
        << 6500.0005 << std::optional(6500.0);
    QTest::newRow("whole number stays") << 6500.0 << std::optional(6500.0);
    QTest::newRow("-0 comes out as +0") << -0.0 << std::optional(0.0);
    // The product would be about 1e309, which is infinite as a double, so an empty optional is
    // expected instead of an infinite stress.
    QTest::newRow("times 1000 beyond the double range fails") << 1e306 << std::optional<double>();
    QTest::newRow("times 1000 below the double range fails") << -1e306 << std::optional<double>();
}

void StressCoreTest::flooring()
{
    QFETCH(double, value);
    QFETCH(std::optional<double>, floored);

    const std::optional<double> result = floorToThousandths(value);
    QCOMPARE(result.has_value(), floored.has_value());
    // QCOMPARE above leaves the function on a mismatch, so when a value is expected here the
    // result holds one too and can be dereferenced.
    if (floored) {
        COMPARE_EXACT(*result, *floored);
        // The exact value does not tell -0 from +0, so the signs are compared as well; this is
        // what the -0 row relies on.
        QCOMPARE(std::signbit(*result), std::signbit(*floored));
    }
}

// Supplies a main() that creates no application object, which is enough because these tests need
// no event loop. The moc output is included after it because a class with Q_OBJECT defined in a
// source file needs its meta-object code in the same unit.
QTEST_APPLESS_MAIN(StressCoreTest)
#include "test_stress_core.moc"
