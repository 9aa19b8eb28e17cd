// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "bearing_model.h"
#include "exact.h"
#include "text_helpers.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class BearingModelTest : public QObject
{
    Q_OBJECT

private slots:
    void designValues_data();
    void designValues();
    void tablesAgreeWithTheirTexts();
    void lookupsOutsideTheTables();
    void extremeInputsLeaveTheRange();
};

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

    QTest::newRow("defaults: 140, width 2.0 becomes 3")
        << 1 << 1 << 18.0 << 20.0 << 2.0 << 1.5 << 120.0 << 3.0 << 140.0 << "140.0";
    QTest::newRow("width 3 stays, same f as 2.0")
        << 1 << 1 << 18.0 << 20.0 << 3.0 << 1.5 << 120.0 << 3.0 << 140.0 << "140.0";
    QTest::newRow("width -5 is stored as 3")
        << 1 << 9 << 18.0 << 20.0 << -5.0 << 1.5 << 120.0 << 3.0 << 208.0 << "208.0";
    QTest::newRow("width 7 is stored as 6, same f as 6")
        << 1 << 9 << 18.0 << 20.0 << 7.0 << 1.5 << 120.0 << 6.0 << 370.0 << "370.0";
    QTest::newRow("width 6 stays")
        << 1 << 9 << 18.0 << 20.0 << 6.0 << 1.5 << 120.0 << 6.0 << 370.0 << "370.0";
    QTest::newRow("code 2, class 9: 294")
        << 2 << 9 << 18.0 << 20.0 << 4.0 << 2.0 << 200.0 << 4.0 << 294.0 << "294.0";
    QTest::newRow("code 1, class 6: 238.8")
        << 1 << 6 << 18.0 << 20.0 << 5.0 << 2.0 << 180.0 << 5.0 << 238.8 << "238.8";
    QTest::newRow("code 1, class 5, width limited: 186.19")
        << 1 << 5 << 19.0 << 18.0 << 7.0 << 1.2 << 160.0 << 6.0 << 186.19 << "186.2";
    QTest::newRow("depth equal to d0: no depth term")
        << 1 << 1 << 18.0 << 20.0 << 3.0 << 0.5 << 120.0 << 3.0 << 120.0 << "120.0";
    QTest::newRow("code 2, depth 1.0 below d0: term -10")
        << 2 << 1 << 18.0 << 20.0 << 3.0 << 1.0 << 120.0 << 3.0 << 110.0 << "110.0";
    QTest::newRow("fk 0: the two correction terms")
        << 1 << 8 << 18.0 << 20.0 << 4.0 << 2.0 << 0.0 << 4.0 << 126.0 << "126.0";
    QTest::newRow("the order fixes the last bit")
        << 1 << 6 << 17.9 << 11.8 << 3.9 << 3.2 << 100.0 << 3.9 << 155.80900000000003 << "155.8";
    QTest::newRow("1000 and more is grouped")
        << 1 << 9 << 20.0 << 20.0 << 6.0 << 3.5 << 800.0 << 6.0 << 1244.0 << "1,244.0";
    QTest::newRow("negative f") << 2 << 9 << 18.0 << 20.0 << 3.0 << 0.0 << 10.0 << 3.0 << -110.0
                                << "-110.0";
}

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
    QVERIFY(row);
    COMPARE_EXACT(limitedWidth(b), limitedB);
    const BearingInputs inputs{
        row->etaB, row->etaD, gamma, gamma0, limitedB, d, findDesignCode(code)->d0, fk};
    COMPARE_EXACT(designValue(inputs), f);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(formatFixed(f, 1), shown);
}

void BearingModelTest::tablesAgreeWithTheirTexts()
{
    // The stored coefficients are the doubles nearest to the decimals shown.
    for (const SoilClass &soil : soilClasses) {
        for (const SoilCoefficients &row : soil.byCode) {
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
    QCOMPARE(defaults.b, 2.0);
    QCOMPARE(defaults.d, 1.5);
    QCOMPARE(defaults.d0, 0.5);
    QCOMPARE(defaults.fk, 120.0);
}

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
    QVERIFY(std::isinf(designValue(overflow)));
    const BearingInputs cancelling{3.0, 4.4, 1e308, 1e308, 6, 0.0, 0.5, 0};
    QVERIFY(std::isnan(designValue(cancelling)));
}

QTEST_GUILESS_MAIN(BearingModelTest)
#include "test_bearing_model.moc"
