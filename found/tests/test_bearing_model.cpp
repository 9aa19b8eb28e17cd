// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "bearing_model.h"
#include "exact.h"
#include "text_helpers.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Checks the bearing-capacity core without any window: the width limit, the evaluation of f, the
// design-code and soil-class tables, the starting inputs and the lookups. Qt Test runs the private
// slots, and a slot whose name ends in _data supplies the rows for the slot named without that
// ending. Figures are compared to the last bit where the order of the arithmetic matters, so
// regrouping a sum in the model can fail a row here. The table texts are typed out again in the
// test, so a change to a table must be made in both places.
class BearingModelTest : public QObject
{
    Q_OBJECT

private slots:
    void designValues_data();
    void designValues();
    void tablesAgreeWithTheirTexts();
    void soilTableAsPrinted_data();
    void soilTableAsPrinted();
    void lookupsOutsideTheTables();
    void extremeInputsLeaveTheRange();
};

// Each row goes in column order and must match the column types, so whole figures are written as
// 18.0, not 18. The column b is the width as entered, limitedB the width expected after limiting,
// and f is computed from the latter.
void BearingModelTest::designValues_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("soilClass");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("gamma0");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("fk");
    QTest::addColumn<double>("limitedB");
    QTest::addColumn<double>("f");
    QTest::addColumn<QString>("shown");

    // Class 1 under code 1 has ηb 0.0 and ηd 1.0: 120 + 0 + 1.0·20·(1.5 - 0.5) = 140.
    QTest::newRow("defaults: 140, width 2.0 becomes 3")
        << 1 << 1 << 18.0 << 20.0 << 2.0 << 1.5 << 120.0 << 3.0 << 140.0 << "140.0";
    QTest::newRow("width 3 stays, same f as 2.0")
        << 1 << 1 << 18.0 << 20.0 << 3.0 << 1.5 << 120.0 << 3.0 << 140.0 << "140.0";
    // Class 9 has ηb 3.0, so here the limit shows in f: at -5 the width term would be 3.0·18·(-8)
    // = -432, at 3 it is 0, and 120 + 4.4·20·1.0 = 208.
    QTest::newRow("width -5 is stored as 3")
        << 1 << 9 << 18.0 << 20.0 << -5.0 << 1.5 << 120.0 << 3.0 << 208.0 << "208.0";
    QTest::newRow("width 7 is stored as 6, same f as 6")
        << 1 << 9 << 18.0 << 20.0 << 7.0 << 1.5 << 120.0 << 6.0 << 370.0 << "370.0";
    QTest::newRow("width 6 stays")
        << 1 << 9 << 18.0 << 20.0 << 6.0 << 1.5 << 120.0 << 6.0 << 370.0 << "370.0";
    // Code 2 changes both d0 (1.5) and ηd (4.0): 200 + 3.0·18·1 + 4.0·20·0.5 = 294.
    QTest::newRow("code 2, class 9: 294")
        << 2 << 9 << 18.0 << 20.0 << 4.0 << 2.0 << 200.0 << 4.0 << 294.0 << "294.0";
    QTest::newRow("code 1, class 6: 238.8")
        << 1 << 6 << 18.0 << 20.0 << 5.0 << 2.0 << 180.0 << 5.0 << 238.8 << "238.8";
    // 160 + 0.15·19·3 + 1.4·18·0.7 = 160 + 8.55 + 17.64 = 186.19; the box text rounds it to 186.2.
    QTest::newRow("code 1, class 5, width limited: 186.19")
        << 1 << 5 << 19.0 << 18.0 << 7.0 << 1.2 << 160.0 << 6.0 << 186.19 << "186.2";
    QTest::newRow("depth equal to d0: no depth term")
        << 1 << 1 << 18.0 << 20.0 << 3.0 << 0.5 << 120.0 << 3.0 << 120.0 << "120.0";
    // The depth has no lower limit in the model: 1.0·20·(1.0 - 1.5) = -10 is taken off fk.
    QTest::newRow("code 2, depth 1.0 below d0: term -10")
        << 2 << 1 << 18.0 << 20.0 << 3.0 << 1.0 << 120.0 << 3.0 << 110.0 << "110.0";
    QTest::newRow("fk 0: the two correction terms")
        << 1 << 8 << 18.0 << 20.0 << 4.0 << 2.0 << 0.0 << 4.0 << 126.0 << "126.0";
    QTest::newRow("the order fixes the last bit")
        << 1 << 6 << 17.9 << 11.8 << 3.9 << 3.2 << 100.0 << 3.9 << 155.80900000000003 << "155.8";
    // The last sum is t3 + (t6 + fk); (t6 + t3) + fk differs in the last bit here.
    QTest::newRow("last sum: depth term + (width term + fk), not 316.03")
        << 1 << 6 << 18.5 << 18.0 << 4.0 << 2.6 << 250.0 << 4.0 << 316.03000000000003 << "316.0";
    QTest::newRow("last sum: depth term + (width term + fk), not 243.79500000000002")
        << 2 << 6 << 19.6 << 18.7 << 3.5 << 2.6 << 210.0 << 3.5 << 243.795 << "243.8";
    QTest::newRow("last sum: depth term + (width term + fk), not 304.6")
        << 2 << 9 << 19.6 << 18.0 << 5.5 << 2.3 << 100.0 << 5.5 << 304.59999999999997 << "304.6";
    QTest::newRow("1000 and more is grouped")
        << 1 << 9 << 20.0 << 20.0 << 6.0 << 3.5 << 800.0 << 6.0 << 1244.0 << "1,244.0";
    QTest::newRow("negative f") << 2 << 9 << 18.0 << 20.0 << 3.0 << 0.0 << 10.0 << 3.0 << -110.0
                                << "-110.0";
}

// Runs once for each row above, checking the limit, the value and the displayed text in turn.
void BearingModelTest::designValues()
{
    QFETCH(int, code);
    QFETCH(int, soilClass);
    QFETCH(double, gamma);
    QFETCH(double, gamma0);
    QFETCH(double, b);
    QFETCH(double, d);
    QFETCH(double, fk);
    QFETCH(double, limitedB);
    QFETCH(double, f);
    QFETCH(QString, shown);

    const SoilCoefficients *row = findSoilCoefficients(code, soilClass);
    // QVERIFY leaves the slot on failure, so the row is not dereferenced when null.
    QVERIFY(row);
    COMPARE_EXACT(limitedWidth(b), limitedB);
    // The members are filled by position and all are doubles, so a changed member order in
    // BearingInputs would still compile and mix up the figures. d0 comes from the code's own row.
    const BearingInputs inputs{
        row->etaB, row->etaD, gamma, gamma0, limitedB, d, findDesignCode(code)->d0, fk};
    // QCOMPARE on doubles allows a small relative difference and would accept 316.03 for
    // 316.03000000000003, which the rows on the last sum must tell apart.
    COMPARE_EXACT(designValue(inputs), f);

    // The expected texts, such as 1,244.0 with its grouping comma, are those of this locale, so
    // the default is set rather than taken from the machine. It stays set for the slots that run
    // later.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(formatFixed(f, 1), shown);
}

void BearingModelTest::tablesAgreeWithTheirTexts()
{
    // The stored coefficients are the doubles nearest to the decimals shown.
    for (const SoilClass &soil : soilClasses) {
        for (const SoilCoefficients &row : soil.byCode) {
            // The C locale reads the decimal point the same way whatever default an earlier slot
            // has set.
            COMPARE_EXACT(row.etaB,
                          QLocale::c().toDouble(QString::fromUtf8(row.etaBText.data(),
                                                                  qsizetype(row.etaBText.size()))));
            COMPARE_EXACT(row.etaD,
                          QLocale::c().toDouble(QString::fromUtf8(row.etaDText.data(),
                                                                  qsizetype(row.etaDText.size()))));
        }
    }
    QCOMPARE(findSoilCoefficients(2, 7)->etaD, 2.0);
    QCOMPARE(findSoilCoefficients(1, 7)->etaDText, std::string_view("2.2"));
    QCOMPARE(findSoilCoefficients(2, 2)->etaDText, std::string_view("1.05"));
    QCOMPARE(findDesignCode(2)->d0, 1.5);
    QCOMPARE(findDesignCode(1)->formulaText, std::string_view("f=fk+ηbγ(b-3)+ηdγ0(d-0.5)"));

    const BearingInputs defaults = defaultInputs();
    // Until a soil class is chosen, ηb and ηd are class 1's.
    COMPARE_EXACT(noSoilClass.etaB, findSoilCoefficients(1, 1)->etaB);
    COMPARE_EXACT(noSoilClass.etaD, findSoilCoefficients(1, 1)->etaD);
    QCOMPARE(noSoilClass.etaBText, std::string_view("0.0"));
    QCOMPARE(noSoilClass.etaDText, std::string_view("1.0"));
    QCOMPARE(defaults.etaB, 0.0);
    QCOMPARE(defaults.etaD, 1.0);
    QCOMPARE(defaults.gamma, 18.0);
    QCOMPARE(defaults.gamma0, 20.0);
    // The starting width stays as entered, below the limit of 3; it is limited only for the
    // calculation.
    QCOMPARE(defaults.b, 2.0);
    QCOMPARE(defaults.d, 1.5);
    QCOMPARE(defaults.d0, 0.5);
    QCOMPARE(defaults.fk, 120.0);
}

// The soil-class table as it is printed, typed out again: each class's list
// text and its ηb and ηd texts under code 1 and code 2.
void BearingModelTest::soilTableAsPrinted_data()
{
    QTest::addColumn<int>("soilClass");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QStringList>("code1");
    QTest::addColumn<QStringList>("code2");

    // The texts come as ηb, ηd for code 1, then ηb, ηd for code 2, and are compared as text, so
    // 1.0 and 1 would differ.
    const auto row = [](int soilClass, const char *listText, const char *etaB1, const char *etaD1,
                        const char *etaB2, const char *etaD2) {
        QTest::addRow("class %d", soilClass)
            << soilClass << QString::fromUtf8(listText) << QStringList{etaB1, etaD1}
            << QStringList{etaB2, etaD2};
    };
    row(1, "淤泥和淤泥质土fk<50kPa", "0.0", "1.0", "0.0", "1.0");
    row(2, "淤泥和淤泥质土fk≥50kPa", "0.0", "1.1", "0.0", "1.05");
    row(3, "人工填土，e(Il)≥0.85粘土", "0.0", "1.1", "0.0", "1.05");
    row(4, "红粘土 aw>0.8", "0.0", "1.2", "0.0", "1.2");
    row(5, "红粘土 aw≤0.8", "0.15", "1.4", "0.15", "1.4");
    row(6, "e(Il)<0.85粘土", "0.3", "1.6", "0.3", "1.5");
    row(7, "e<0.85,Sr≤0.5粉土", "0.5", "2.2", "0.5", "2.0");
    row(8, "粉砂、细砂(不含很湿、饱和)", "2.0", "3.0", "2.0", "2.5");
    row(9, "中砂、粗砂、砾砂和碎石土", "3.0", "4.4", "3.0", "4.0");
}

void BearingModelTest::soilTableAsPrinted()
{
    QFETCH(int, soilClass);
    QFETCH(QString, listText);
    QFETCH(QStringList, code1);
    QFETCH(QStringList, code2);

    const SoilClass *row = findSoilClass(soilClass);
    QVERIFY(row);
    QCOMPARE(utf8(row->listText), listText);
    // The classes stand in the table in number order from 1, so class n is at index n - 1.
    QCOMPARE(soilClasses[std::size_t(soilClass - 1)].soilClass, soilClass);
    for (const auto &[code, texts] : {std::pair{1, code1}, std::pair{2, code2}}) {
        const SoilCoefficients *coefficients = findSoilCoefficients(code, soilClass);
        QVERIFY(coefficients);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{utf8(coefficients->etaBText), utf8(coefficients->etaDText)}), texts);
    }
}

// A number outside the table gives a null pointer. 0 is the number for no selection, and 3 and 10
// lie just past the last code and class; foundSheet relies on the null to write its rows for
// nothing chosen.
void BearingModelTest::lookupsOutsideTheTables()
{
    QVERIFY(!findDesignCode(0));
    QVERIFY(!findDesignCode(3));
    QVERIFY(!findSoilCoefficients(0, 1));
    QVERIFY(!findSoilCoefficients(1, 0));
    QVERIFY(!findSoilCoefficients(2, 10));
}

void BearingModelTest::extremeInputsLeaveTheRange()
{
    const BearingInputs overflow{0, 1.0, 18, 1e200, 3, 1e200, 0.5, 120};
    // 1e200·1e200 is beyond the largest double, about 1.8e308, so the depth term and with it f
    // become infinite.
    QVERIFY(std::isinf(designValue(overflow)));
    const BearingInputs cancelling{3.0, 4.4, 1e308, 1e308, 6, 0.0, 0.5, 0};
    // The width term overflows to plus infinity and the depth term, with d below d0, to minus
    // infinity; their sum is not a number. A check for infinity alone would miss this case, so
    // callers need std::isfinite.
    QVERIFY(std::isnan(designValue(cancelling)));
}

// The guiless main creates no GUI application, which the core does not need. The moc file is
// included because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(BearingModelTest)
#include "test_bearing_model.moc"
