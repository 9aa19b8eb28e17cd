// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheets of both programs: the sheets of the worked examples
// word for word, their HTML form (well-formed, with the same rows), and a sheet
// printed to a PDF, read back with pdftotext and its fonts checked with
// pdffonts (Debian's poppler-utils).
#include "calculation_sheet.h"
#include "found_sheet.h"
#include "kelvane_sheet.h"
#include "sheet_actions.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

Q_DECLARE_METATYPE(CalculationSheet)

namespace {

const QDateTime made(QDate(2026, 12, 21), QTime(9, 30));

CalculationSheet found(BearingInputs stored, int code, int soilClass, const char *width,
                       const char *depth, const char *fk)
{
    return foundSheet({stored, code, soilClass, QString::fromUtf8(width), QString::fromUtf8(depth),
                       QString::fromUtf8(fk)},
                      made);
}

// The stored inputs of a soil class under a code: ηb and ηd from the table.
BearingInputs stored(int code, int soilClass, double gamma, double gamma0, double b, double d,
                     double fk)
{
    const SoilCoefficients *row = findSoilCoefficients(code, soilClass);
    return {row->etaB, row->etaD, gamma, gamma0, b, d, findDesignCode(code)->d0, fk};
}

CalculationSheet kelvane(SectionKind kind, const char *concrete, const char *steel,
                         const QStringList &boxes)
{
    const ScreenInputs screen{
        QString::fromUtf8(concrete),
        QString::fromUtf8(steel),
        {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], boxes[7], boxes[8]},
        kind};
    const std::optional<CheckedRun> run = checkSection(screen);
    return run ? kelvaneSheet(*run, made, screen) : CalculationSheet{};
}

struct Worked {
    const char *name;
    CalculationSheet sheet;
    const char *expected;
};

// The worked examples: found's with the width limited and not, and with what
// the sheet says where a value used differs from its box; Kelvane's three
// sections. An empty box of the first T-section's compressive steel is no
// slip: the T-section does not use it.
QList<Worked> workedSheets()
{
    return {
        {"found: no class chosen, a depth raised to d0, fk no number",
         found({0.0, 1.0, 18, 20, 3, 1.5, 1.5, 0}, 2, 0, "2.5", "1.0", "12a"),
         R"(地基承载力设计值计算书

程序：Bearvane（found），版本 1.0.0
计算时间：2026-12-21 09:30

一、设计规范
  规范                         《沈阳城区地基规范》DB21-907-96
  公式                         f=fk+ηbγ(b-3)+ηdγ0(d-1.5)
  最小埋深 d0                  1.5 m

二、基础持力层
  土类                         未选择  按下列系数计算
  宽度修正系数 ηb              0
  深度修正系数 ηd              1

三、计算参数
  基础宽度 b（输入）           2.5 m
  基础宽度 b（计算）           3 m    宽度修正只计 3～6 m，按 3 m 计
  基础埋深 d                   1.5 m  所选 1 m 低于最小埋深，按 d0 计
  基底以下土的重度 γ           18 kN/m3
  基底以上土的加权平均重度 γ0  20 kN/m3
  地基承载力标准值 fk          0 kPa  “12a”不是数值，按 0 计

四、计算
  计算式                       f = fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0)
  代入数值                     f = 0 + 0·18·(3 − 3) + 1·20·(1.5 − 1.5)
  宽度修正项                   ηb·γ·(b − 3) = 0 kPa
  深度修正项                   ηd·γ0·(d − d0) = 0 kPa
  修正项之和                   0 + 0 = 0 kPa
  fk + 修正项之和              0 + 0 = 0 kPa
  地基承载力设计值 f           0.0 kPa  保留一位小数
)"},
        {"found: a depth below d0 after a change of code",
         found({0.0, 1.0, 18, 20, 3, 1.0, 1.5, 120}, 2, 0, "2.0", "1.0", "120"),
         R"(地基承载力设计值计算书

程序：Bearvane（found），版本 1.0.0
计算时间：2026-12-21 09:30

一、设计规范
  规范                         《沈阳城区地基规范》DB21-907-96
  公式                         f=fk+ηbγ(b-3)+ηdγ0(d-1.5)
  最小埋深 d0                  1.5 m

二、基础持力层
  土类                         未选择  按下列系数计算
  宽度修正系数 ηb              0
  深度修正系数 ηd              1

三、计算参数
  基础宽度 b（输入）           2 m
  基础宽度 b（计算）           3 m  宽度修正只计 3～6 m，按 3 m 计
  基础埋深 d                   1 m  低于最小埋深 d0（更换规范后未重新输入），深度修正项为负
  基底以下土的重度 γ           18 kN/m3
  基底以上土的加权平均重度 γ0  20 kN/m3
  地基承载力标准值 fk          120 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0)
  代入数值                     f = 120 + 0·18·(3 − 3) + 1·20·(1 − 1.5)
  宽度修正项                   ηb·γ·(b − 3) = 0 kPa
  深度修正项                   ηd·γ0·(d − d0) = -10 kPa
  修正项之和                   0 + (-10) = -10 kPa
  fk + 修正项之和              120 + (-10) = 110 kPa
  地基承载力设计值 f           110.0 kPa  保留一位小数
)"},
        {"found: code 1, class 5, width limited to 6 m",
         found(stored(1, 5, 19, 18, 6, 1.2, 160), 1, 5, "7", "1.2", "160"),
         R"(地基承载力设计值计算书

程序：Bearvane（found），版本 1.0.0
计算时间：2026-12-21 09:30

一、设计规范
  规范                         《建筑地基基础设计规范GB7-89》
  公式                         f=fk+ηbγ(b-3)+ηdγ0(d-0.5)
  最小埋深 d0                  0.5 m

二、基础持力层
  土类                         红粘土 aw≤0.8
  宽度修正系数 ηb              0.15
  深度修正系数 ηd              1.4

三、计算参数
  基础宽度 b（输入）           7 m
  基础宽度 b（计算）           6 m  宽度修正只计 3～6 m，按 6 m 计
  基础埋深 d                   1.2 m
  基底以下土的重度 γ           19 kN/m3
  基底以上土的加权平均重度 γ0  18 kN/m3
  地基承载力标准值 fk          160 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0)
  代入数值                     f = 160 + 0.15·19·(6 − 3) + 1.4·18·(1.2 − 0.5)
  宽度修正项                   ηb·γ·(b − 3) = 8.55 kPa
  深度修正项                   ηd·γ0·(d − d0) = 17.64 kPa
  修正项之和                   8.55 + 17.64 = 26.19 kPa
  fk + 修正项之和              160 + 26.19 = 186.19 kPa
  地基承载力设计值 f           186.2 kPa  保留一位小数
)"},
        {"found: code 2, class 9, width not limited",
         found(stored(2, 9, 18, 20, 4, 2, 200), 2, 9, "4", "2", "200"),
         R"(地基承载力设计值计算书

程序：Bearvane（found），版本 1.0.0
计算时间：2026-12-21 09:30

一、设计规范
  规范                         《沈阳城区地基规范》DB21-907-96
  公式                         f=fk+ηbγ(b-3)+ηdγ0(d-1.5)
  最小埋深 d0                  1.5 m

二、基础持力层
  土类                         中砂、粗砂、砾砂和碎石土
  宽度修正系数 ηb              3.0
  深度修正系数 ηd              4.0

三、计算参数
  基础宽度 b（输入）           4 m
  基础宽度 b（计算）           4 m
  基础埋深 d                   2 m
  基底以下土的重度 γ           18 kN/m3
  基底以上土的加权平均重度 γ0  20 kN/m3
  地基承载力标准值 fk          200 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b − 3) + ηd·γ0·(d − d0)
  代入数值                     f = 200 + 3.0·18·(4 − 3) + 4.0·20·(2 − 1.5)
  宽度修正项                   ηb·γ·(b − 3) = 54 kPa
  深度修正项                   ηd·γ0·(d − d0) = 40 kPa
  修正项之和                   54 + 40 = 94 kPa
  fk + 修正项之和              200 + 94 = 294 kPa
  地基承载力设计值 f           294.0 kPa  保留一位小数
)"},
        {"Kelvane: rectangular, both reinforcements",
         kelvane(SectionKind::rectangular, "20号", "Ⅱ级",
                 {"0.6", "0.3", "", "", "20", "5", "4", "4", "100"}),
         R"(施工阶段应力验算计算书

程序：Durvane（Kelvane），版本 1.0.0
计算时间：2026-12-21 09:30

一、材料
  混凝土标号         20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级           Ⅱ级   允许应力 185000 kPa

二、截面
  截面形式           矩形构件
  构件高度 h         0.6 m
  构件宽度 b         0.3 m
  受拉钢筋面积 As    20 cm2 = 0.002 m2
  受压钢筋面积 A's   5 cm2 = 0.0005 m2
  受拉保护层厚 a     4 cm = 0.04 m
  受压保护层厚 a'    4 cm = 0.04 m
  有效高度 h0        h0 = h − a = 0.6 − 0.04 = 0.56 m

三、荷载
  最大弯矩 M         100 kN·m

四、开裂换算截面
  计算假定           不计受拉区混凝土，钢筋按 n·As、n·A's 换算
  中和轴方程         A·x² + B·x + C = 0
  系数 A             A = b / 2 = 0.3 / 2 = 0.15
  系数 B             B = n·A's + n·As = 10·0.0005 + 10·0.002 = 0.025
  系数 C             C = −n·A's·a' − n·As·h0 = −10·0.0005·0.04 − 10·0.002·0.56 = -0.0114
  中和轴深度 x       x = (−B + √(B² − 4·A·C)) / (2·A) = 0.204667 m
  受压区混凝土       b·x³ / 3 = 0.3·0.204667³ / 3 = 0.000857327 m4
  受压钢筋           n·A's·(x − a')² = 10·0.0005·(0.204667 − 0.04)² = 0.000135577 m4
  受拉钢筋           n·As·(h0 − x)² = 10·0.002·(0.56 − 0.204667)² = 0.00252522 m4
  换算截面惯性矩 I0  I0 = 0.000857327 + 0.000135577 + 0.00252522 = 0.00351813 m4

五、应力验算
  混凝土应力 σc      σc = M·x / I0 = 100·0.204667 / 0.00351813 = 5817.50981547508 kPa
                     5817.509 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs    σs = n·M·(h0 − x) / I0
                     = 10·100·(0.56 − 0.204667) / 0.00351813 = 101000.46607736757 kPa
                     101000.466 kPa ≤ 185000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's   σ's = n·M·(x − a') / I0
                     = 10·100·(0.204667 − 0.04) / 0.00351813 = 46805.414995313775 kPa
                     46805.414 kPa ≤ 185000 kPa   向下取整至 0.001 kPa

六、结论
  验算结果           通过！  三项应力均不超过允许值
)"},
        {"Kelvane: rectangular without compressive steel",
         kelvane(SectionKind::rectangular, "50号", "Ⅰ级",
                 {"0.6", "0.3", "", "", "100", "", "4", "", "400"}),
         R"(施工阶段应力验算计算书

程序：Durvane（Kelvane），版本 1.0.0
计算时间：2026-12-21 09:30

一、材料
  混凝土标号         50号  允许压应力 20000 kPa，模量比 n = 8
  钢筋等级           Ⅰ级   允许应力 135000 kPa

二、截面
  截面形式           矩形构件
  构件高度 h         0.6 m
  构件宽度 b         0.3 m
  受拉钢筋面积 As    100 cm2 = 0.01 m2
  受压钢筋面积 A's   0 cm2 = 0 m2  未填，按 0 计
  受拉保护层厚 a     4 cm = 0.04 m
  受压保护层厚 a'    0 cm = 0 m    未填，按 0 计
  有效高度 h0        h0 = h − a = 0.6 − 0.04 = 0.56 m

三、荷载
  最大弯矩 M         400 kN·m

四、开裂换算截面
  计算假定           不计受拉区混凝土，钢筋按 n·As、n·A's 换算
  中和轴方程         A·x² + B·x + C = 0
  系数 A             A = b / 2 = 0.3 / 2 = 0.15
  系数 B             B = n·A's + n·As = 8·0 + 8·0.01 = 0.08
  系数 C             C = −n·A's·a' − n·As·h0 = −8·0·0 − 8·0.01·0.56 = -0.0448
  中和轴深度 x       x = (−B + √(B² − 4·A·C)) / (2·A) = 0.341427 m
  受压区混凝土       b·x³ / 3 = 0.3·0.341427³ / 3 = 0.00398009 m4
  受压钢筋           n·A's·(x − a')² = 8·0·(0.341427 − 0)² = 0 m4
  受拉钢筋           n·As·(h0 − x)² = 8·0.01·(0.56 − 0.341427)² = 0.00382194 m4
  换算截面惯性矩 I0  I0 = 0.00398009 + 0 + 0.00382194 = 0.00780203 m4

五、应力验算
  混凝土应力 σc      σc = M·x / I0 = 400·0.341427 / 0.00780203 = 17504.518345426928 kPa
                     17504.518 kPa ≤ 20000 kPa   向下取整至 0.001 kPa
  受拉钢筋应力 σs    σs = n·M·(h0 − x) / I0
                     = 8·400·(0.56 − 0.341427) / 0.00780203 = 89647.69978351478 kPa
                     89647.699 kPa ≤ 135000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's   0 kPa ≤ 135000 kPa          未配受压钢筋（A's = 0），σ's 取 0

六、结论
  验算结果           通过！  三项应力均不超过允许值
)"},
        {"Kelvane: T-section, axis in the flange, tensile area typed with its unit",
         kelvane(SectionKind::tee, "20号", "Ⅲ级",
                 {"0.8", "0.2", "0.15", "1.5", "20cm2", "", "5", "", "300"}),
         R"(施工阶段应力验算计算书

程序：Durvane（Kelvane），版本 1.0.0
计算时间：2026-12-21 09:30

一、材料
  混凝土标号            20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级              Ⅲ级   允许应力 210000 kPa

二、截面
  截面形式              T型构件
  截面高度 h（含翼缘）  0.8 m
  梁肋宽度 b            0.2 m
  翼缘高度 h'f          0.15 m
  翼缘宽度 b'f          1.5 m
  受拉钢筋面积 As       20 cm2 = 0.002 m2  输入“20cm2”，读作 20
  受拉保护层厚 a        5 cm = 0.05 m
  有效高度 h0           h0 = h − a = 0.8 − 0.05 = 0.75 m

三、荷载
  最大弯矩 M            300 kN·m

四、开裂换算截面
  计算假定              不计受拉区混凝土，受拉钢筋按 n·As 换算
                        先按受压区宽为翼缘宽度 b'f 求中和轴
  中和轴方程            A·x² + B·x + C = 0
  系数 A                A = b'f / 2 = 1.5 / 2 = 0.75
  系数 B                B = n·As = 10·0.002 = 0.02
  系数 C                C = −n·As·h0 = −10·0.002·0.75 = -0.015
  中和轴深度 x          x = (−B + √(B² − 4·A·C)) / (2·A) = 0.128715 m
                        x ≤ h'f = 0.15 m，中和轴在翼缘内
  受压区混凝土          b'f·x³ / 3 = 1.5·0.128715³ / 3 = 0.00106625 m4
  受拉钢筋              n·As·(h0 − x)² = 10·0.002·(0.75 − 0.128715)² = 0.0077199 m4
  换算截面惯性矩 I0     I0 = 0.00106625 + 0.0077199 = 0.00878615 m4

五、应力验算
  混凝土应力 σc         σc = M·x / I0 = 300·0.128715 / 0.00878615 = 4394.935643068692 kPa
                        4394.935 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs       σs = n·M·(h0 − x) / I0
                        = 10·300·(0.75 − 0.128715) / 0.00878615 = 212135.58593983098 kPa
                        212135.585 kPa > 210000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's      0 kPa ≤ 210000 kPa           T型构件不计受压钢筋

六、结论
  验算结果              未通过！  有应力超过允许值
)"},
        {"Kelvane: T-section, axis in the web",
         kelvane(SectionKind::tee, "20号", "Ⅲ级",
                 {"0.9", "0.25", "0.10", "0.8", "40", "99", "6", "2", "500"}),
         R"(施工阶段应力验算计算书

程序：Durvane（Kelvane），版本 1.0.0
计算时间：2026-12-21 09:30

一、材料
  混凝土标号            20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级              Ⅲ级   允许应力 210000 kPa

二、截面
  截面形式              T型构件
  截面高度 h（含翼缘）  0.9 m
  梁肋宽度 b            0.25 m
  翼缘高度 h'f          0.1 m
  翼缘宽度 b'f          0.8 m
  受拉钢筋面积 As       40 cm2 = 0.004 m2
  受拉保护层厚 a        6 cm = 0.06 m
  有效高度 h0           h0 = h − a = 0.9 − 0.06 = 0.84 m

三、荷载
  最大弯矩 M            500 kN·m

四、开裂换算截面
  计算假定              不计受拉区混凝土，受拉钢筋按 n·As 换算
                        先按受压区宽为翼缘宽度 b'f 求中和轴
  中和轴方程            A·x² + B·x + C = 0
  系数 A                A = b'f / 2 = 0.8 / 2 = 0.4
  系数 B                B = n·As = 10·0.004 = 0.04
  系数 C                C = −n·As·h0 = −10·0.004·0.84 = -0.0336
  试算 x                x = (−B + √(B² − 4·A·C)) / (2·A) = 0.244109 m
                        x > h'f = 0.1 m，中和轴在翼缘以下的梁肋内，按T形截面重求 x
  中和轴方程            x² + 2·J·x − K = 0
  系数 J                J = (n·As + h'f·(b'f − b)) / b
                        = (10·0.004 + 0.1·(0.8 − 0.25)) / 0.25 = 0.38
  系数 K                K = (h'f·h'f·(b'f − b) + 2·n·As·h0) / b
                        = (0.1·0.1·(0.8 − 0.25) + 2·10·0.004·0.84) / 0.25 = 0.2908
  中和轴深度 x          x = −J + √(J² + K) = 0.279697 m
  翼缘宽受压区          b'f·x³ / 3 = 0.8·0.279697³ / 3 = 0.00583488 m4
  扣除翼缘下两侧        (b'f − b)·(x − h'f)³ / 3
                        = (0.8 − 0.25)·(0.279697 − 0.1)³ / 3 = 0.00106381 m4
  受拉钢筋              n·As·(h0 − x)² = 10·0.004·(0.84 − 0.279697)² = 0.0125576 m4
  换算截面惯性矩 I0     I0 = 0.00583488 − 0.00106381 + 0.0125576 = 0.0173287 m4

五、应力验算
  混凝土应力 σc         σc = M·x / I0 = 500·0.279697 / 0.0173287 = 8070.35965527123 kPa
                        8070.359 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs       σs = n·M·(h0 − x) / I0
                        = 10·500·(0.84 − 0.279697) / 0.0173287 = 161669.5619639735 kPa
                        161669.561 kPa ≤ 210000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's      0 kPa ≤ 210000 kPa           T型构件不计受压钢筋

六、结论
  验算结果              通过！  三项应力均不超过允许值
)"},
    };
}

void addWorkedRows()
{
    QTest::addColumn<CalculationSheet>("sheet");
    QTest::addColumn<QString>("expected");
    for (const Worked &worked : workedSheets())
        QTest::newRow(worked.name) << worked.sheet << QString::fromUtf8(worked.expected);
}

// The texts of the table cells of an HTML text, in order; a parse error fails.
std::optional<QStringList> cellTexts(const QString &html)
{
    QXmlStreamReader reader(html);
    QStringList cells;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("td"))
            cells << reader.readElementText();
    }
    if (reader.hasError())
        return std::nullopt;
    return cells;
}

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class CalculationSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data() { addWorkedRows(); }
    void plainText();
    void htmlHoldsTheSameRows_data() { addWorkedRows(); }
    void htmlHoldsTheSameRows();
    void displayWidthCountsWideCharactersTwice();
    void stressAtItsAllowableIsWithin_data();
    void stressAtItsAllowableIsWithin();
    void numberWithTrailingBlanksHasNoRemark_data();
    void numberWithTrailingBlanksHasNoRemark();
    void htmlEscapesValuesAndRemarks();
    void staleSheetSaysSoAtItsHead();
    void foundBeyondTheDoubleRange();
    void printedSheetReadsBack_data();
    void printedSheetReadsBack();
};

void CalculationSheetsTest::plainText()
{
    QFETCH(CalculationSheet, sheet);
    QFETCH(QString, expected);
    QCOMPARE(sheetPlainText(sheet), expected);
}

void CalculationSheetsTest::htmlHoldsTheSameRows()
{
    QFETCH(CalculationSheet, sheet);
    const QString html = sheetHtml(sheet);
    const std::optional<QStringList> cells = cellTexts(html);
    QVERIFY2(cells, "the HTML is not well-formed");
    QStringList rows;
    for (const SheetSection &section : sheet.sections) {
        QVERIFY(html.contains(section.heading.toHtmlEscaped()));
        // A row without a remark has two cells: its value takes the remark's room.
        for (const SheetRow &row : section.rows) {
            rows << row.item << row.value;
            if (!row.remark.isEmpty())
                rows << row.remark;
        }
    }
    QCOMPARE(*cells, rows);
    QVERIFY(html.contains(sheet.title));
}

void CalculationSheetsTest::displayWidthCountsWideCharactersTwice()
{
    QCOMPARE(displayWidth(QStringLiteral("b(m)")), 4);
    QCOMPARE(displayWidth(QString::fromUtf8("基础宽度 b")), 10);
    QCOMPARE(displayWidth(QString::fromUtf8("《规范》，")), 10);
    QCOMPARE(displayWidth(QString::fromUtf8("ηb γ0 Ⅱ ≤")), 9);
    // The first and the last of the unified ideographs: the numeral 一 of the
    // first heading, and U+9FFF.
    QCOMPARE(displayWidth(QString::fromUtf8("一、")), 4);
    QCOMPARE(displayWidth(QString(QChar(0x9FFF))), 2);
    QCOMPARE(displayWidth(QString(QChar(0x4DC0))), 1);
}

// A floored stress equal to its allowable is within it ("≤"). The worked
// rectangle with a moment at which σc, or σs, floors to its allowable exactly.
void CalculationSheetsTest::stressAtItsAllowableIsWithin_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("concrete at 9000 kPa") << "154.70537"
                                          << "9000 kPa ≤ 9000 kPa"
                                          << "通过！";
    // The concrete is over its allowable then.
    QTest::newRow("tensile steel at 185000 kPa") << "183.167472"
                                                 << "185000 kPa ≤ 185000 kPa"
                                                 << "未通过！";
}

void CalculationSheetsTest::stressAtItsAllowableIsWithin()
{
    QFETCH(QString, moment);
    QFETCH(QString, line);
    QFETCH(QString, verdict);
    const CalculationSheet sheet = kelvane(SectionKind::rectangular, "20号", "Ⅱ级",
                                           {"0.6", "0.3", "", "", "20", "5", "4", "4", moment});
    QVERIFY(!sheet.sections.isEmpty());
    const QString text = sheetPlainText(sheet);
    QVERIFY2(text.contains(line), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("验算结果 +") + verdict)),
             qPrintable(text));
}

void CalculationSheetsTest::numberWithTrailingBlanksHasNoRemark_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("blanks");
    QTest::newRow("height, one blank") << 0 << " ";
    QTest::newRow("tensile area, two blanks") << 4 << "  ";
    QTest::newRow("moment, a tab") << 8 << "\t";
}

// A box that holds its number and blanks after it holds only its number: the
// sheet is the one of the number alone, with no remark.
void CalculationSheetsTest::numberWithTrailingBlanksHasNoRemark()
{
    QFETCH(int, box);
    QFETCH(QString, blanks);
    const QStringList boxes{"0.6", "0.3", "", "", "20", "5", "4", "4", "100"};
    QStringList typed = boxes;
    typed[box] += blanks;
    const CalculationSheet plain = kelvane(SectionKind::rectangular, "20号", "Ⅱ级", boxes);
    const CalculationSheet withBlanks = kelvane(SectionKind::rectangular, "20号", "Ⅱ级", typed);
    QVERIFY(!withBlanks.sections.isEmpty());
    QCOMPARE(sheetPlainText(withBlanks), sheetPlainText(plain));
}

// Soil class 1's list text holds "<", and fk's remark holds the text as typed:
// the HTML escapes both, and its cells read back as the sheet's texts.
void CalculationSheetsTest::htmlEscapesValuesAndRemarks()
{
    const CalculationSheet sheet
        = found(stored(1, 1, 18, 20, 2.0, 1.5, 0), 1, 1, "2.0", "1.5", "<b>5 & 6</b>");
    const QString html = sheetHtml(sheet);
    const std::optional<QStringList> cells = cellTexts(html);
    QVERIFY2(cells, "the HTML is not well-formed");
    QVERIFY(cells->contains(QString::fromUtf8("淤泥和淤泥质土fk<50kPa")));
    QVERIFY(cells->contains(QString::fromUtf8("“<b>5 & 6</b>”不是数值，按 0 计")));
    QVERIFY(!html.contains(QStringLiteral("<b>5")));
    QVERIFY(!html.contains(QStringLiteral("fk<50")));
}

// When the window's inputs are no longer those of the Run, the sheet says so
// under its time, with the time of that Run; when they are, it says nothing.
void CalculationSheetsTest::staleSheetSaysSoAtItsHead()
{
    const ScreenInputs screen{QString::fromUtf8("20号"),
                              QString::fromUtf8("Ⅱ级"),
                              {QStringLiteral("0.6"),
                               QStringLiteral("0.3"),
                               {},
                               {},
                               QStringLiteral("20"),
                               QStringLiteral("5"),
                               QStringLiteral("4"),
                               QStringLiteral("4"),
                               QStringLiteral("100")},
                              SectionKind::rectangular};
    const std::optional<CheckedRun> run = checkSection(screen);
    QVERIFY(run);
    const QDateTime ranAt(QDate(2026, 12, 21), QTime(9, 30, 15));
    const QString notice = QString::fromUtf8(
        "注意：窗口中的输入已与本计算书不同。本计算书是 2026-12-21 09:30:15 那次运行的结果，"
        "不是窗口现在的输入的结果。");
    const auto head = [](const CalculationSheet &sheet) {
        return sheetPlainText(sheet).split(QLatin1Char('\n')).mid(0, 6);
    };

    QCOMPARE(kelvaneSheet(*run, ranAt, screen).notice, QString());
    QCOMPARE(head(kelvaneSheet(*run, ranAt, screen)).at(4), QString());

    ScreenInputs typedSince = screen;
    typedSince.boxes.h = QStringLiteral("0.9");
    ScreenInputs otherKind = screen;
    otherKind.kind = SectionKind::tee;
    ScreenInputs otherGrade = screen;
    otherGrade.concrete = QString::fromUtf8("30号");
    for (const ScreenInputs &now : {typedSince, otherKind, otherGrade}) {
        const CalculationSheet sheet = kelvaneSheet(*run, ranAt, now);
        QCOMPARE(head(sheet).at(3), QString::fromUtf8("计算时间：2026-12-21 09:30"));
        QCOMPARE(head(sheet).at(4), notice);
        QVERIFY(sheetHtml(sheet).contains(notice));
        // The rest is the Run's sheet as it was.
        CalculationSheet withoutNotice = sheet;
        withoutNotice.notice.clear();
        QCOMPARE(sheetPlainText(withoutNotice), sheetPlainText(kelvaneSheet(*run, ranAt, screen)));
    }
}

// Values whose correction terms leave the double range: no infinity and no
// "nan" on the sheet, but the words for a figure beyond the range.
void CalculationSheetsTest::foundBeyondTheDoubleRange()
{
    const QString text
        = sheetPlainText(found(stored(1, 9, 18, 1e300, 4, 1e300, 120), 1, 9, "4", "1e300", "120"));
    QVERIFY2(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY(text.contains(QString::fromUtf8("基础埋深 d                   1E+300 m\n")));
    QVERIFY(text.contains(QString::fromUtf8("ηd·γ0·(d − d0) = 超出计算范围\n")));
    QVERIFY(text.contains(QString::fromUtf8("地基承载力设计值 f           超出计算范围\n")));
}

void CalculationSheetsTest::printedSheetReadsBack_data()
{
    QTest::addColumn<CalculationSheet>("sheet");
    const QList<Worked> worked = workedSheets();
    QTest::newRow("found") << worked.at(2).sheet;
    QTest::newRow("Kelvane, rectangular") << worked.at(4).sheet;
    QTest::newRow("Kelvane, T-section in the web case") << worked.at(7).sheet;
}

// Printed into a PDF, the sheet reads back with its Chinese and its figures,
// and every font it uses is embedded.
void CalculationSheetsTest::printedSheetReadsBack()
{
    QFETCH(CalculationSheet, sheet);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printSheet(sheet, &printer);
    }

    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    QCOMPARE(text.exitCode(), 0);
    const QString read = withoutBlanks(QString::fromUtf8(text.readAllStandardOutput()));
    QVERIFY2(read.contains(withoutBlanks(sheet.title)), qPrintable(read.left(200)));
    for (const SheetSection &section : sheet.sections) {
        for (const SheetRow &row : section.rows) {
            QVERIFY2(read.contains(withoutBlanks(row.item)), qPrintable(row.item));
            QVERIFY2(read.contains(withoutBlanks(row.value)), qPrintable(row.value));
        }
    }

    // Laid out as printed, every value that fits a formula line (every value of
    // these sheets) stands whole on one line: no formula is broken across lines.
    QProcess layout;
    layout.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                  QStringLiteral("-")});
    QVERIFY(layout.waitForFinished(30000));
    QCOMPARE(layout.exitCode(), 0);
    QStringList printedLines;
    for (const QString &line : QString::fromUtf8(layout.readAllStandardOutput()).split('\n'))
        printedLines << withoutBlanks(line);
    for (const SheetSection &section : sheet.sections) {
        for (const SheetRow &row : section.rows) {
            QVERIFY(displayWidth(row.value) <= formulaLineWidth);
            const QString value = withoutBlanks(row.value);
            QVERIFY2(std::any_of(printedLines.cbegin(), printedLines.cend(),
                                 [&](const QString &line) { return line.contains(value); }),
                     qPrintable(row.value));
        }
    }

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(fonts.waitForFinished(30000));
    QCOMPARE(fonts.exitCode(), 0);
    // A header of two lines, then a line a font: name, type, encoding, emb, sub, uni, object, id.
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 6 && fields.at(fields.size() - 5) == QLatin1String("yes"),
                 qPrintable(line));
    }
}

QTEST_MAIN(CalculationSheetsTest)
#include "test_calculation_sheets.moc"
