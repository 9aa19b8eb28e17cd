// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The calculation sheets of both programs: the sheets of the worked examples
// word for word, their HTML form (well-formed, with the same rows), their
// working redone by hand from the values they write, their title block, and
// sheets printed to PDFs, read back with pdftotext and their fonts checked with
// pdffonts (Debian's poppler-utils), page by page: the running head and foot,
// no group of rows split, no heading ending a page; the copies of the fonts
// they print in.
#include "calculation_sheet.h"
#include "found_sheet.h"
#include "kelvane_sheet.h"
#include "print_fonts.h"
#include "sheet_print.h"
#include "text_helpers.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>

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

// The worked examples: found's with the width limited and not, with what the
// sheet says where a value used differs from its box, and an f whose sum's six
// digits round the other way; Kelvane's three sections, and a rectangle with
// its compressive bar in the tension zone, no steel grade and a flange box
// typed. An empty box of the first T-section's compressive steel is no slip:
// the T-section does not use it; the second's boxes hold texts it lists.
QList<Worked> workedSheets()
{
    return {
        {"found: no class chosen, fk no number",
         found({0.0, 1.0, 18, 20, 3, 1.5, 1.5, 0}, 2, 0, "2.5", "1.5", "12a"),
         R"(地基承载力设计值计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…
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
  基础埋深 d                   1.5 m
  基底以下土的重度 γ           18 kN/m³
  基底以上土的加权平均重度 γ0  20 kN/m³
  地基承载力标准值 fk          0 kPa  “12a”不是数值，按 0 计

四、计算
  计算式                       f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)
  代入数值                     f = 0 + 0·18·(3 - 3) + 1·20·(1.5 - 1.5)
  宽度修正项                   ηb·γ·(b - 3) = 0 kPa
  深度修正项                   ηd·γ0·(d - d0) = 0 kPa
  修正项之和                   0 + 0 = 0 kPa
  fk + 修正项之和              0 + 0 = 0 kPa
  地基承载力设计值 f           0.0 kPa  保留一位小数
)"},
        {"found: a depth below d0 after a change of code",
         found({0.0, 1.0, 18, 20, 3, 1.0, 1.5, 120}, 2, 0, "2.0", "1.0", "120"),
         R"(地基承载力设计值计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…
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
  基底以下土的重度 γ           18 kN/m³
  基底以上土的加权平均重度 γ0  20 kN/m³
  地基承载力标准值 fk          120 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)
  代入数值                     f = 120 + 0·18·(3 - 3) + 1·20·(1 - 1.5)
  宽度修正项                   ηb·γ·(b - 3) = 0 kPa
  深度修正项                   ηd·γ0·(d - d0) = -10 kPa
  修正项之和                   0 + (-10) = -10 kPa
  fk + 修正项之和              120 + (-10) = 110 kPa
  地基承载力设计值 f           110.0 kPa  保留一位小数
)"},
        {"found: code 1, class 5, width limited to 6 m",
         found(stored(1, 5, 19, 18, 6, 1.2, 160), 1, 5, "7", "1.2", "160"),
         R"(地基承载力设计值计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…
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
  基底以下土的重度 γ           19 kN/m³
  基底以上土的加权平均重度 γ0  18 kN/m³
  地基承载力标准值 fk          160 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)
  代入数值                     f = 160 + 0.15·19·(6 - 3) + 1.4·18·(1.2 - 0.5)
  宽度修正项                   ηb·γ·(b - 3) = 8.55 kPa
  深度修正项                   ηd·γ0·(d - d0) = 17.64 kPa
  修正项之和                   8.55 + 17.64 = 26.19 kPa
  fk + 修正项之和              160 + 26.19 = 186.19 kPa
  地基承载力设计值 f           186.2 kPa  保留一位小数
)"},
        {"found: code 2, class 9, width not limited",
         found(stored(2, 9, 18, 20, 4, 2, 200), 2, 9, "4", "2", "200"),
         R"(地基承载力设计值计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…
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
  基底以下土的重度 γ           18 kN/m³
  基底以上土的加权平均重度 γ0  20 kN/m³
  地基承载力标准值 fk          200 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)
  代入数值                     f = 200 + 3.0·18·(4 - 3) + 4.0·20·(2 - 1.5)
  宽度修正项                   ηb·γ·(b - 3) = 54 kPa
  深度修正项                   ηd·γ0·(d - d0) = 40 kPa
  修正项之和                   54 + 40 = 94 kPa
  fk + 修正项之和              200 + 94 = 294 kPa
  地基承载力设计值 f           294.0 kPa  保留一位小数
)"},
        {"found: code 1, class 7, f rounded from the double below 266.45",
         found(stored(1, 7, 19, 19, 5.5, 2.0, 180), 1, 7, "5.5", "2.0", "180"),
         R"(地基承载力设计值计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、设计规范
  规范                         《建筑地基基础设计规范GB7-89》
  公式                         f=fk+ηbγ(b-3)+ηdγ0(d-0.5)
  最小埋深 d0                  0.5 m

二、基础持力层
  土类                         e<0.85,Sr≤0.5粉土
  宽度修正系数 ηb              0.5
  深度修正系数 ηd              2.2

三、计算参数
  基础宽度 b（输入）           5.5 m
  基础宽度 b（计算）           5.5 m
  基础埋深 d                   2 m
  基底以下土的重度 γ           19 kN/m³
  基底以上土的加权平均重度 γ0  19 kN/m³
  地基承载力标准值 fk          180 kPa

四、计算
  计算式                       f = fk + ηb·γ·(b - 3) + ηd·γ0·(d - d0)
  代入数值                     f = 180 + 0.5·19·(5.5 - 3) + 2.2·19·(2 - 0.5)
  宽度修正项                   ηb·γ·(b - 3) = 23.75 kPa
  深度修正项                   ηd·γ0·(d - d0) = 62.7 kPa
  修正项之和                   23.75 + 62.7 = 86.45 kPa
  fk + 修正项之和              180 + 86.45 = 266.45 kPa
  地基承载力设计值 f           266.4 kPa  保留一位小数，双精度计算值为 266.44999999999999
)"},
        {"Kelvane: rectangular, both reinforcements",
         kelvane(SectionKind::rectangular, "20号", "Ⅱ级",
                 {"0.6", "0.3", "", "", "20", "5", "4", "4", "100"}),
         R"(施工阶段应力验算计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Durvane（Kelvane），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、材料
  混凝土标号                   20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级                     Ⅱ级   允许应力 185000 kPa

二、截面
  截面形式                     矩形构件
  构件高度 h                   0.6 m
  构件宽度 b                   0.3 m
  受拉钢筋面积 As              20 cm² = 0.002 m²
  受压钢筋面积 A's             5 cm² = 0.0005 m²
  受拉钢筋合力点至受拉边缘 a   4 cm = 0.04 m
  受压钢筋合力点至受压边缘 a'  4 cm = 0.04 m
  有效高度 h0                  h0 = h - a = 0.6 - 0.04 = 0.56 m

三、荷载
  最大弯矩 M                   100 kN·m

四、开裂换算截面
  中间数值                     h0、系数、x、I0 取 10 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位
  计算假定                     不计受拉区混凝土，钢筋按 n·As、n·A's 换算
  中和轴方程                   A·x² + B·x + C = 0
  系数 A                       A = b / 2 = 0.3 / 2 = 0.15
  系数 B                       B = n·A's + n·As = 10·0.0005 + 10·0.002 = 0.025
  系数 C                       C = -n·A's·a' - n·As·h0 = -10·0.0005·0.04 - 10·0.002·0.56 = -0.0114
  中和轴深度 x                 x = (-B + √(B² - 4·A·C)) / (2·A) = 0.2046674383 m
  受压区混凝土                 b·x³ / 3 = 0.3·0.2046674383³ / 3 = 0.000857326526 m⁴
  受压钢筋                     n·A's·(x - a')² = 10·0.0005·(0.2046674383 - 0.04)² = 0.000135576826 m⁴
  受拉钢筋                     n·As·(h0 - x)² = 10·0.002·(0.56 - 0.2046674383)² = 0.002525224589 m⁴
  换算截面惯性矩 I0            I0 = 0.000857326526 + 0.000135576826 + 0.002525224589
                               = 0.003518127941 m⁴

五、应力验算
  混凝土应力 σc                σc = M·x / I0 = 100·0.2046674383 / 0.003518127941 = 5817.50981547508 kPa
  σc 验算                      5817.509 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs              σs = n·M·(h0 - x) / I0
                               = 10·100·(0.56 - 0.2046674383) / 0.003518127941 = 101000.46607736757 kPa
  σs 验算                      101000.466 kPa ≤ 185000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's             σ's = n·M·(x - a') / I0
                               = 10·100·(0.2046674383 - 0.04) / 0.003518127941 = 46805.414995313775 kPa
  σ's 验算                     46805.414 kPa ≤ 185000 kPa   向下取整至 0.001 kPa

六、结论
  验算结果                     通过！  三项应力均不超过允许值
)"},
        {"Kelvane: rectangular without compressive steel",
         kelvane(SectionKind::rectangular, "50号", "Ⅰ级",
                 {"0.6", "0.3", "", "", "100", "", "4", "", "400"}),
         R"(施工阶段应力验算计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Durvane（Kelvane），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、材料
  混凝土标号                   50号  允许压应力 20000 kPa，模量比 n = 8
  钢筋等级                     Ⅰ级   允许应力 135000 kPa

二、截面
  截面形式                     矩形构件
  构件高度 h                   0.6 m
  构件宽度 b                   0.3 m
  受拉钢筋面积 As              100 cm² = 0.01 m²
  受压钢筋面积 A's             0 cm² = 0 m²  未填，按 0 计
  受拉钢筋合力点至受拉边缘 a   4 cm = 0.04 m
  受压钢筋合力点至受压边缘 a'  0 cm = 0 m    未填，按 0 计
  有效高度 h0                  h0 = h - a = 0.6 - 0.04 = 0.56 m

三、荷载
  最大弯矩 M                   400 kN·m

四、开裂换算截面
  中间数值                     h0、系数、x、I0 取 9 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位
  计算假定                     不计受拉区混凝土，钢筋按 n·As、n·A's 换算
  中和轴方程                   A·x² + B·x + C = 0
  系数 A                       A = b / 2 = 0.3 / 2 = 0.15
  系数 B                       B = n·A's + n·As = 8·0 + 8·0.01 = 0.08
  系数 C                       C = -n·A's·a' - n·As·h0 = -8·0·0 - 8·0.01·0.56 = -0.0448
  中和轴深度 x                 x = (-B + √(B² - 4·A·C)) / (2·A) = 0.341426893 m
  受压区混凝土                 b·x³ / 3 = 0.3·0.341426893³ / 3 = 0.00398009263 m⁴
  受压钢筋                     n·A's·(x - a')² = 8·0·(0.341426893 - 0)² = 0 m⁴
  受拉钢筋                     n·As·(h0 - x)² = 8·0.01·(0.56 - 0.341426893)² = 0.00382193623 m⁴
  换算截面惯性矩 I0            I0 = 0.00398009263 + 0 + 0.00382193623 = 0.00780202886 m⁴

五、应力验算
  混凝土应力 σc                σc = M·x / I0 = 400·0.341426893 / 0.00780202886 = 17504.518345426928 kPa
  σc 验算                      17504.518 kPa ≤ 20000 kPa   向下取整至 0.001 kPa
  受拉钢筋应力 σs              σs = n·M·(h0 - x) / I0
                               = 8·400·(0.56 - 0.341426893) / 0.00780202886 = 89647.69978351478 kPa
  σs 验算                      89647.699 kPa ≤ 135000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's             0 kPa ≤ 135000 kPa          未配受压钢筋（A's = 0），σ's 取 0

六、结论
  验算结果                     通过！  三项应力均不超过允许值
)"},
        {"Kelvane: rectangular, compressive bar in the tension zone, no steel grade, a flange box "
         "typed",
         kelvane(SectionKind::rectangular, "20号", "",
                 {"0.6", "0.3", "0.12", "", "20", "5", "4", "25", "100"}),
         R"(施工阶段应力验算计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Durvane（Kelvane），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、材料
  混凝土标号                   20号    允许压应力 9000 kPa，模量比 n = 10
  钢筋等级                     未选择  允许应力按 0 计

二、截面
  截面形式                     矩形构件
  构件高度 h                   0.6 m
  构件宽度 b                   0.3 m
  受拉钢筋面积 As              20 cm² = 0.002 m²
  受压钢筋面积 A's             5 cm² = 0.0005 m²
  受拉钢筋合力点至受拉边缘 a   4 cm = 0.04 m
  受压钢筋合力点至受压边缘 a'  25 cm = 0.25 m
  有效高度 h0                  h0 = h - a = 0.6 - 0.04 = 0.56 m

三、荷载
  最大弯矩 M                   100 kN·m

四、未参与计算的输入
  翼缘高度 h'f                 “0.12”  矩形构件不用翼缘尺寸

五、开裂换算截面
  中间数值                     h0、系数、x、I0 取 9 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位
  计算假定                     不计受拉区混凝土，钢筋按 n·As、n·A's 换算
  中和轴方程                   A·x² + B·x + C = 0
  系数 A                       A = b / 2 = 0.3 / 2 = 0.15
  系数 B                       B = n·A's + n·As = 10·0.0005 + 10·0.002 = 0.025
  系数 C                       C = -n·A's·a' - n·As·h0 = -10·0.0005·0.25 - 10·0.002·0.56 = -0.01245
  中和轴深度 x                 x = (-B + √(B² - 4·A·C)) / (2·A) = 0.21657406 m
  受压区混凝土                 b·x³ / 3 = 0.3·0.21657406³ / 3 = 0.00101582597 m⁴
  受压钢筋                     n·A's·(x - a')² = 10·0.0005·(0.21657406 - 0.25)² = 5.58647E-06 m⁴
  受拉钢筋                     n·As·(h0 - x)² = 10·0.002·(0.56 - 0.21657406)² = 0.00235882753 m⁴
  换算截面惯性矩 I0            I0 = 0.00101582597 + 5.58647E-06 + 0.00235882753 = 0.00338023997 m⁴

六、应力验算
  混凝土应力 σc                σc = M·x / I0 = 100·0.21657406 / 0.00338023997 = 6407.061680923762 kPa
  σc 验算                      6407.061 kPa ≤ 9000 kPa         向下取整至 0.001 kPa
  受拉钢筋应力 σs              σs = n·M·(h0 - x) / I0
                               = 10·100·(0.56 - 0.21657406) / 0.00338023997 = 101598.09462142596 kPa
  σs 验算                      101598.094 kPa > 0 kPa          向下取整至 0.001 kPa
  受压钢筋应力 σ's             σ's = n·M·(x - a') / I0
                               = 10·100·(0.21657406 - 0.25) / 0.00338023997 = -9888.629365165774 kPa
  σ's 验算                     -9888.63 kPa ≤ 0 kPa            向下取整至 0.001 kPa
  受压钢筋位置                 a' = 0.25 m > x = 0.21657406 m  受压钢筋位于中和轴以下的受拉区，σ's 为拉应力

七、结论
  验算结果                     未通过！  有应力超过允许值
)"},
        {"Kelvane: T-section, axis in the flange, tensile area typed with its unit",
         kelvane(SectionKind::tee, "20号", "Ⅲ级",
                 {"0.8", "0.2", "0.15", "1.5", "20cm2", "", "5", "", "300"}),
         R"(施工阶段应力验算计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Durvane（Kelvane），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、材料
  混凝土标号                  20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级                    Ⅲ级   允许应力 210000 kPa

二、截面
  截面形式                    T型构件
  截面高度 h（含翼缘）        0.8 m
  梁肋宽度 b                  0.2 m
  翼缘高度 h'f                0.15 m
  翼缘宽度 b'f                1.5 m
  受拉钢筋面积 As             20 cm² = 0.002 m²  输入“20cm2”，读作 20
  受拉钢筋合力点至受拉边缘 a  5 cm = 0.05 m
  有效高度 h0                 h0 = h - a = 0.8 - 0.05 = 0.75 m

三、荷载
  最大弯矩 M                  300 kN·m

四、开裂换算截面
  中间数值                    h0、系数、x、I0 取 9 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位
  计算假定                    不计受拉区混凝土，受拉钢筋按 n·As 换算
                              先按受压区宽为翼缘宽度 b'f 求中和轴
  中和轴方程                  A·x² + B·x + C = 0
  系数 A                      A = b'f / 2 = 1.5 / 2 = 0.75
  系数 B                      B = n·As = 10·0.002 = 0.02
  系数 C                      C = -n·As·h0 = -10·0.002·0.75 = -0.015
  中和轴深度 x                x = (-B + √(B² - 4·A·C)) / (2·A) = 0.128715172 m
  中和轴位置                  x ≤ h'f = 0.15 m，中和轴在翼缘内
  受压区混凝土                b'f·x³ / 3 = 1.5·0.128715172³ / 3 = 0.00106625044 m⁴
  受拉钢筋                    n·As·(h0 - x)² = 10·0.002·(0.75 - 0.128715172)² = 0.00771989676 m⁴
  换算截面惯性矩 I0           I0 = 0.00106625044 + 0.00771989676 = 0.0087861472 m⁴

五、应力验算
  混凝土应力 σc               σc = M·x / I0 = 300·0.128715172 / 0.0087861472 = 4394.935643068692 kPa
  σc 验算                     4394.935 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs             σs = n·M·(h0 - x) / I0
                              = 10·300·(0.75 - 0.128715172) / 0.0087861472 = 212135.58593983098 kPa
  σs 验算                     212135.585 kPa > 210000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's            0 kPa ≤ 210000 kPa           T型构件不计受压钢筋

六、结论
  验算结果                    未通过！  有应力超过允许值
)"},
        {"Kelvane: T-section, axis in the web",
         kelvane(SectionKind::tee, "20号", "Ⅲ级",
                 {"0.9", "0.25", "0.10", "0.8", "40", "99", "6", "2", "500"}),
         R"(施工阶段应力验算计算书

工程名称：________________________________________
工程编号：________________________________________
计算部位：________________________________________
计算：________________  日期：______________
校对：________________  日期：______________
审核：________________  日期：______________

程序：Durvane（Kelvane），版本 1.0.0
构建：…
计算时间：2026-12-21 09:30

一、材料
  混凝土标号                   20号  允许压应力 9000 kPa，模量比 n = 10
  钢筋等级                     Ⅲ级   允许应力 210000 kPa

二、截面
  截面形式                     T型构件
  截面高度 h（含翼缘）         0.9 m
  梁肋宽度 b                   0.25 m
  翼缘高度 h'f                 0.1 m
  翼缘宽度 b'f                 0.8 m
  受拉钢筋面积 As              40 cm² = 0.004 m²
  受拉钢筋合力点至受拉边缘 a   6 cm = 0.06 m
  有效高度 h0                  h0 = h - a = 0.9 - 0.06 = 0.84 m

三、荷载
  最大弯矩 M                   500 kN·m

四、未参与计算的输入
  受压钢筋面积 A's             “99”  T型构件不计受压钢筋
  受压钢筋合力点至受压边缘 a'  “2”   T型构件不计受压钢筋

五、开裂换算截面
  中间数值                     h0、系数、x、I0 取 10 位有效数字（末尾的 0 略去），I0 各项取到 I0 的末位
  计算假定                     不计受拉区混凝土，受拉钢筋按 n·As 换算
                               先按受压区宽为翼缘宽度 b'f 求中和轴
  中和轴方程                   A·x² + B·x + C = 0
  系数 A                       A = b'f / 2 = 0.8 / 2 = 0.4
  系数 B                       B = n·As = 10·0.004 = 0.04
  系数 C                       C = -n·As·h0 = -10·0.004·0.84 = -0.0336
  试算 x                       x = (-B + √(B² - 4·A·C)) / (2·A) = 0.2441088234 m
  中和轴位置                   x > h'f = 0.1 m，中和轴在翼缘以下的梁肋内，按T形截面重求 x
  中和轴方程                   x² + 2·J·x - K = 0
  系数 J                       J = (n·As + h'f·(b'f - b)) / b
                               = (10·0.004 + 0.1·(0.8 - 0.25)) / 0.25 = 0.38
  系数 K                       K = (h'f·h'f·(b'f - b) + 2·n·As·h0) / b
                               = (0.1·0.1·(0.8 - 0.25) + 2·10·0.004·0.84) / 0.25 = 0.2908
  中和轴深度 x                 x = -J + √(J² + K) = 0.2796969001 m
  翼缘宽受压区                 b'f·x³ / 3 = 0.8·0.2796969001³ / 3 = 0.00583487681 m⁴
  扣除翼缘下两侧               (b'f - b)·(x - h'f)³ / 3
                               = (0.8 - 0.25)·(0.2796969001 - 0.1)³ / 3 = 0.00106380785 m⁴
  受拉钢筋                     n·As·(h0 - x)² = 10·0.004·(0.84 - 0.2796969001)² = 0.01255758255 m⁴
  换算截面惯性矩 I0            I0 = 0.00583487681 - 0.00106380785 + 0.01255758255 = 0.01732865151 m⁴

六、应力验算
  混凝土应力 σc                σc = M·x / I0 = 500·0.2796969001 / 0.01732865151 = 8070.35965527123 kPa
  σc 验算                      8070.359 kPa ≤ 9000 kPa      向下取整至 0.001 kPa
  受拉钢筋应力 σs              σs = n·M·(h0 - x) / I0
                               = 10·500·(0.84 - 0.2796969001) / 0.01732865151 = 161669.5619639735 kPa
  σs 验算                      161669.561 kPa ≤ 210000 kPa  向下取整至 0.001 kPa
  受压钢筋应力 σ's             0 kPa ≤ 210000 kPa           T型构件不计受压钢筋

七、结论
  验算结果                     通过！  三项应力均不超过允许值
)"},
    };
}

// An expected text, which gives the build's line of the head as "构建：…",
// with the identity of this very build.
QString withBuild(const char *expected)
{
    return QString::fromUtf8(expected).replace(QString::fromUtf8("构建：…"), sheetBuildLine());
}

void addWorkedRows()
{
    QTest::addColumn<CalculationSheet>("sheet");
    QTest::addColumn<QString>("expected");
    for (const Worked &worked : workedSheets())
        QTest::newRow(worked.name) << worked.sheet << withBuild(worked.expected);
}

CalculationSheet workedSheet(const char *name)
{
    for (const Worked &worked : workedSheets()) {
        if (qstrcmp(worked.name, name) == 0)
            return worked.sheet;
    }
    return {};
}

// The rows of a sheet's section by its heading; none when it has no such section.
QList<SheetRow> rowsOf(const CalculationSheet &sheet, const char *heading)
{
    for (const SheetSection &section : sheet.sections) {
        if (section.heading == QString::fromUtf8(heading))
            return section.rows;
    }
    return {};
}

// The numbers of a text, in order, each with its sign where a '-' stands
// right before its digits.
QStringList numbersIn(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])-?[0-9]+(?:\\.[0-9]+)?(?:E[-+][0-9]+)?"));
    QStringList numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        numbers << match.captured();
    return numbers;
}

double read(const QString &number)
{
    return leadingNumber(number).value_or(std::numeric_limits<double>::quiet_NaN());
}

// A written number as an exact decimal: digits × 10^exponent.
struct Decimal {
    qint64 digits;
    int exponent;
};

std::optional<Decimal> decimalOf(QString text)
{
    int exponent = 0;
    if (const qsizetype e = text.indexOf(QLatin1Char('E')); e >= 0) {
        exponent = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    if (const qsizetype point = text.indexOf(QLatin1Char('.')); point >= 0) {
        exponent -= int(text.size() - point - 1);
        text.remove(point, 1);
    }
    bool ok = false;
    const qint64 digits = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Decimal{digits, exponent};
}

// A value of one item's rows: its row and the rows under it that go on with
// it ("= …", "≈ …"), joined.
QString chainOf(const QList<SheetRow> &rows, const QString &item, qsizetype *next = nullptr)
{
    qsizetype i = 0;
    while (i < rows.size() && rows.at(i).item != item)
        ++i;
    if (i == rows.size())
        return {};
    QString chain = rows.at(i).value;
    for (++i; i < rows.size() && rows.at(i).item.isEmpty()
         && (rows.at(i).value.startsWith(QStringLiteral("= "))
             || rows.at(i).value.startsWith(QString::fromUtf8("≈ ")));
         ++i)
        chain += QLatin1Char(' ') + rows.at(i).value;
    if (next)
        *next = i;
    return chain;
}

// What a checker finds on redoing a Kelvane sheet by hand from the values it
// writes, empty when all is well: each stress recomputed from the numbers its
// formula puts in, in the formula's order, and floored, is the stress of its
// comparison; I0's written terms add up to the written I0 exactly (or the
// sheet writes "≈" and they differ in its last place); every value stands on
// a formula line.
QString redoneByHand(const CalculationSheet &sheet)
{
    for (const SheetSection &section : sheet.sections) {
        for (const SheetRow &row : section.rows) {
            if (displayWidth(row.value) > formulaLineWidth)
                return QStringLiteral("a value wider than a formula line: ") + row.value;
        }
    }
    const QList<SheetRow> stresses = rowsOf(sheet, "应力验算");
    for (const char *item : {"混凝土应力 σc", "受拉钢筋应力 σs", "受压钢筋应力 σ's"}) {
        qsizetype next = 0;
        const QStringList parts
            = chainOf(stresses, QString::fromUtf8(item), &next).split(QStringLiteral(" = "));
        // σc, its formula, the numbers put in, its value.
        if (parts.size() < 4)
            continue; // no formula: a stress of 0
        // σc = M·x / I0; σs = n·M·(h0 - x) / I0 and σ's = n·M·(x - a') / I0.
        const QStringList n = numbersIn(parts.at(2));
        double redone = 0;
        if (n.size() == 3)
            redone = (read(n[0]) * read(n[1])) / read(n[2]);
        else if (n.size() == 5)
            redone = ((read(n[0]) * read(n[1])) * (read(n[2]) - read(n[3]))) / read(n[4]);
        else
            return QStringLiteral("no numbers put in: ") + parts.at(2);
        const double shown = read(stresses.value(next).value);
        if (floorToThousandths(redone) != shown)
            return QStringLiteral("%1 redone from %2 is %3, not %4")
                .arg(QString::fromUtf8(item), parts.at(2))
                .arg(redone, 0, 'g', 17)
                .arg(shown, 0, 'g', 17);
    }

    const QString I0
        = chainOf(rowsOf(sheet, "开裂换算截面"), QString::fromUtf8("换算截面惯性矩 I0"));
    static const QRegularExpression sum(QString::fromUtf8("^I0 = (.*) ([=≈]) (\\S+) m⁴$"));
    const QRegularExpressionMatch match = sum.match(I0);
    if (!match.hasMatch())
        return QStringLiteral("no sum of I0: ") + I0;
    // The terms and I0 in units of the last place any of them has.
    QList<Decimal> terms;
    int sign = 1;
    for (const QString &token : match.captured(1).split(QLatin1Char(' '))) {
        if (token == QLatin1String("+") || token == QLatin1String("-")) {
            sign = token == QLatin1String("+") ? 1 : -1;
            continue;
        }
        std::optional<Decimal> term = decimalOf(token);
        if (!term)
            return QStringLiteral("no number in the sum of I0: ") + token;
        term->digits *= sign;
        terms << *term;
    }
    const std::optional<Decimal> total = decimalOf(match.captured(3));
    if (!total)
        return QStringLiteral("no number as I0: ") + match.captured(3);
    int place = total->exponent;
    for (const Decimal &term : terms)
        place = std::min(place, term.exponent);
    const auto units = [place](Decimal value) {
        for (; value.exponent > place; --value.exponent)
            value.digits *= 10;
        return value.digits;
    };
    qint64 added = 0;
    for (const Decimal &term : terms)
        added += units(term);
    const qint64 difference = added - units(*total);
    // Three terms and I0, each within half a unit of its value: 2 units apart at most.
    if (match.captured(2) == QLatin1String("=") ? difference != 0
                                                : difference == 0 || std::abs(difference) > 2)
        return QStringLiteral("the terms of I0 add up to %1 units of its last place more: ")
                   .arg(difference)
            + I0;
    return {};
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

// A title block with something in every kind of field: a line break and
// markup, a text longer than a sheet quotes, a writing-direction control, a
// name without its date, and a signature left blank.
SheetTitleBlock typedTitleBlock()
{
    return {QString::fromUtf8("某住宅小区\n二期<b>"),
            QStringLiteral("2026-017"),
            QString::fromUtf8("三号楼基础JC-1 至 JC-12 及地下室外墙、底板、顶板与楼梯"),
            {QString::fromUtf8("张\u202E三"), QStringLiteral("2026-12-21")},
            {},
            {QString::fromUtf8("李四"), {}}};
}

// The sheet printed into a PDF file in the folder, on the sheet's pages or on
// pages of the height given (in millimetres).
QString printedPdf(const QTemporaryDir &folder, const CalculationSheet &sheet,
                   std::optional<qreal> height = std::nullopt)
{
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    setSheetPageLayout(&printer);
    if (height)
        printer.setPageSize(QPageSize(QSizeF(210, *height), QPageSize::Millimeter));
    printSheet(sheet, &printer);
    return pdf;
}

// What poppler's pdftotext reads in the PDF (the options before the file).
std::optional<QString> pdfText(const QString &pdf, QStringList options = {})
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               options << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf
                       << QStringLiteral("-"));
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Each page of the PDF as pdftotext lays it out.
QStringList pdfPages(const QString &pdf)
{
    QStringList pages;
    for (int page = 1;; ++page) {
        const QString number = QString::number(page);
        const std::optional<QString> text
            = pdfText(pdf,
                      {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                       QStringLiteral("-l"), number});
        if (!text)
            return pages;
        pages << *text;
    }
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
    void workingRedoesByHand_data();
    void workingRedoesByHand();
    void workingRedoesByHandOverASweep();
    void fRoundsFromItsWrittenDigits();
    void inputsThatPlayNoPartAreListed_data();
    void inputsThatPlayNoPartAreListed();
    void gradeNotChosenOrNotInTheTable_data();
    void gradeNotChosenOrNotInTheTable();
    void titleBlockQuotesWhatWasTyped();
    void everyComparisonNamesItsItem_data() { addWorkedRows(); }
    void everyComparisonNamesItsItem();
    void pageHtmlKeepsTypedTextsOutOfItsStyle();
    void onePerGlyphPrefersTheIdeograph();
    void fontCopyMapsWhatItKeeps();
    void printFontSetsFormulasInTheLatinFont();
    void printedSheetReadsBack_data();
    void printedSheetReadsBack();
    void printedPagesKeepRowsTogether();
    void printedStressesStayWhole();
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
    // The title block first, a label and its field (its blank line) a pair.
    QStringList rows;
    for (const QList<TitleField> &row : titleBlockRows(sheet.titleBlock)) {
        for (const TitleField &field : row)
            rows << field.label << QString(field.blank, QLatin1Char('_'));
    }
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
    // The title, a blank line, the title block's six lines and a blank line,
    // then the program's line, the build's and the time.
    const auto head = [](const CalculationSheet &sheet) {
        return sheetPlainText(sheet).split(QLatin1Char('\n')).mid(10, 3);
    };

    QCOMPARE(kelvaneSheet(*run, ranAt, screen).notice, QString());
    QCOMPARE(head(kelvaneSheet(*run, ranAt, screen)).at(2), QString());

    ScreenInputs typedSince = screen;
    typedSince.boxes.h = QStringLiteral("0.9");
    ScreenInputs otherKind = screen;
    otherKind.kind = SectionKind::tee;
    ScreenInputs otherGrade = screen;
    otherGrade.concrete = QString::fromUtf8("30号");
    for (const ScreenInputs &now : {typedSince, otherKind, otherGrade}) {
        const CalculationSheet sheet = kelvaneSheet(*run, ranAt, now);
        QCOMPARE(head(sheet).at(1), QString::fromUtf8("计算时间：2026-12-21 09:30"));
        QCOMPARE(head(sheet).at(2), notice);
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
    QVERIFY(text.contains(QString::fromUtf8("ηd·γ0·(d - d0) = 超出计算范围\n")));
    QVERIFY(text.contains(QString::fromUtf8("地基承载力设计值 f           超出计算范围\n")));
}

void CalculationSheetsTest::workingRedoesByHand_data()
{
    QTest::addColumn<CalculationSheet>("sheet");
    QTest::addColumn<bool>("termsAddUp");
    for (const Worked &worked : workedSheets()) {
        if (QByteArray(worked.name).startsWith("Kelvane"))
            QTest::newRow(worked.name) << worked.sheet << true;
    }
    const QStringList rectangle{"0.6", "0.3", "", "", "20", "5", "4", "4", "100"};
    // The stresses lie at 0.001 kPa multiples (x = 0.32 exactly, σc 4687.500000000001):
    // fifteen digits redo them, and at none from there do the terms add up.
    QTest::newRow("a stress just above a multiple of 0.001 kPa, terms that cannot add up")
        << kelvane(SectionKind::rectangular, "20号", "Ⅱ级",
                   {"0.7", "0.25", "", "", "40", "", "6", "3", "100"})
        << false;
    QStringList atAllowable = rectangle;
    atAllowable[8] = QStringLiteral("154.70537");
    QTest::newRow("σc floored to its allowable")
        << kelvane(SectionKind::rectangular, "20号", "Ⅱ级", atAllowable) << true;
    atAllowable[8] = QStringLiteral("183.167472");
    QTest::newRow("σs floored to its allowable")
        << kelvane(SectionKind::rectangular, "20号", "Ⅱ级", atAllowable) << true;
}

// Each stress a checker recomputes from the values the sheet writes floors to
// the stress the sheet shows; I0's terms add up to I0.
void CalculationSheetsTest::workingRedoesByHand()
{
    QFETCH(CalculationSheet, sheet);
    QFETCH(bool, termsAddUp);
    QVERIFY(!sheet.sections.isEmpty());
    const QString found = redoneByHand(sheet);
    QVERIFY2(found.isEmpty(), qPrintable(found));
    QCOMPARE(!sheetPlainText(sheet).contains(QString::fromUtf8("≈")), termsAddUp);
}

// The same over sections of every kind and case, their inputs the round
// figures engineers type.
void CalculationSheetsTest::workingRedoesByHandOverASweep()
{
    int sheets = 0;
    for (const char *h : {"0.5", "0.8", "1.2"}) {
        for (const char *b : {"0.2", "0.3"}) {
            for (const char *agl : {"12.5", "31.4"}) {
                for (const char *bcl : {"3.5", "6"}) {
                    for (const char *mj : {"37", "250.5"}) {
                        QList<QPair<SectionKind, QStringList>> runs;
                        for (const char *agy : {"", "4", "9.42"}) {
                            for (const char *bcy : {"3", "25"})
                                runs.append({SectionKind::rectangular,
                                             {h, b, "", "", agl, agy, bcl, bcy, mj}});
                        }
                        for (const char *bi : {"0.6", "1.2"})
                            runs.append(
                                {SectionKind::tee, {h, b, "0.12", bi, agl, "", bcl, "", mj}});
                        for (const auto &[kind, boxes] : runs) {
                            const CalculationSheet sheet = kelvane(kind, "20号", "Ⅱ级", boxes);
                            if (sheet.sections.isEmpty())
                                continue; // no such section (a cover below the tensile steel)
                            ++sheets;
                            const QString found = redoneByHand(sheet);
                            QVERIFY2(found.isEmpty(),
                                     qPrintable(boxes.join(QLatin1Char(' ')) + QStringLiteral(": ")
                                                + found));
                        }
                    }
                }
            }
        }
    }
    QVERIFY(sheets > 300);
}

// f's one decimal is what a checker gets by rounding by hand the digits the
// sheet writes of it: the sum's, or, where those do not decide, the remark's.
void CalculationSheetsTest::fRoundsFromItsWrittenDigits()
{
    // Rounded half away from zero, in tenths: the whole number and the first
    // two decimals of a plain written number.
    const auto tenths = [](const QString &number) {
        const QStringList parts = number.split(QLatin1Char('.'));
        const QString decimals = (parts.value(1) + QStringLiteral("00")).left(2);
        const qint64 hundredths = parts.at(0).toLongLong() * 100 + decimals.toLongLong();
        return (hundredths + 5) / 10;
    };
    int decided = 0;
    for (int code : {1, 2}) {
        for (int soilClass = 1; soilClass <= 9; ++soilClass) {
            for (double fk : {100.0, 160.0, 180.0}) {
                for (const char *b : {"3.1", "4.5", "5.5"}) {
                    for (const char *d : {"0.5", "1.2", "2", "2.9"}) {
                        for (double gamma : {17.0, 19.0}) {
                            const CalculationSheet sheet = found(
                                stored(code, soilClass, gamma, 19, QByteArray(b).toDouble(),
                                       std::max(QByteArray(d).toDouble(), findDesignCode(code)->d0),
                                       fk),
                                code, soilClass, b, d, "100");
                            const QList<SheetRow> rows = rowsOf(sheet, "计算");
                            const SheetRow &f = rows.last();
                            const QString sum = rows.at(rows.size() - 2).value;
                            const QStringList remark = numbersIn(f.remark);
                            if (!remark.isEmpty())
                                ++decided;
                            const QString written
                                = remark.isEmpty() ? numbersIn(sum).last() : remark.first();
                            const qint64 shown = tenths(numbersIn(f.value).first());
                            QVERIFY2(tenths(written) == shown,
                                     qPrintable(sum + QStringLiteral("; ") + f.value
                                                + QStringLiteral(", ") + f.remark));
                        }
                    }
                }
            }
        }
    }
    // 266.45 and its like: the sum's six digits round the other way.
    QVERIFY(decided > 0);
}

void CalculationSheetsTest::inputsThatPlayNoPartAreListed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("listed");

    const auto rectangular = int(SectionKind::rectangular);
    const auto tee = int(SectionKind::tee);
    QTest::newRow("a rectangle, its flange boxes empty")
        << rectangular << QStringList{"0.6", "0.3", "", "", "20", "5", "4", "4", "100"}
        << QStringList{};
    QTest::newRow("a rectangle, both flange boxes")
        << rectangular << QStringList{"0.6", "0.3", "0.12", "1.5", "20", "5", "4", "4", "100"}
        << QStringList{"翼缘高度 h'f  “0.12”  矩形构件不用翼缘尺寸",
                       "翼缘宽度 b'f  “1.5”  矩形构件不用翼缘尺寸"};
    QTest::newRow("a rectangle, a flange box holding a blank")
        << rectangular << QStringList{"0.6", "0.3", "", " ", "20", "5", "4", "4", "100"}
        << QStringList{"翼缘宽度 b'f  “ ”  矩形构件不用翼缘尺寸"};
    QTest::newRow("a T-section, its compressive steel empty")
        << tee << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "", "5", "", "300"}
        << QStringList{};
    QTest::newRow("a T-section, its compressive steel typed")
        << tee << QStringList{"0.8", "0.2", "0.15", "1.5", "20", "5cm2", "5", "x", "300"}
        << QStringList{"受压钢筋面积 A's  “5cm2”  T型构件不计受压钢筋",
                       "受压钢筋合力点至受压边缘 a'  “x”  T型构件不计受压钢筋"};
    QTest::newRow("no section kind: every box that holds a text")
        << int(SectionKind::none) << QStringList{"0.6", "", "", "", "20", "", "", "", "100"}
        << QStringList{"构件高度 h  “0.6”  未选择截面形式", "受拉钢筋面积 As  “20”  未选择截面形式",
                       "最大弯矩 M  “100”  未选择截面形式"};
}

// The boxes that hold a text the Run did not use, each with its text, under
// one heading; none when every such box is empty.
void CalculationSheetsTest::inputsThatPlayNoPartAreListed()
{
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, listed);
    const CalculationSheet sheet = kelvane(SectionKind(kind), "20号", "Ⅱ级", boxes);
    QVERIFY(!sheet.sections.isEmpty());
    QStringList rows;
    for (const SheetRow &row : rowsOf(sheet, "未参与计算的输入"))
        rows << row.item + QStringLiteral("  ") + row.value + QStringLiteral("  ") + row.remark;
    QCOMPARE(rows, listed);
    int headings = 0;
    for (const SheetSection &section : sheet.sections)
        headings += section.heading == QString::fromUtf8("未参与计算的输入") ? 1 : 0;
    QCOMPARE(headings, listed.isEmpty() ? 0 : 1);
}

void CalculationSheetsTest::gradeNotChosenOrNotInTheTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("concrete");
    QTest::addColumn<QString>("steel");
    QTest::addColumn<QStringList>("materials");

    const auto rectangular = int(SectionKind::rectangular);
    QTest::newRow("no steel grade chosen")
        << rectangular << "20号"
        << ""
        << QStringList{"混凝土标号  20号  允许压应力 9000 kPa，模量比 n = 10",
                       "钢筋等级  未选择  允许应力按 0 计"};
    QTest::newRow("a steel grade not in the table")
        << rectangular << "20号"
        << "Ⅳ级"
        << QStringList{"混凝土标号  20号  允许压应力 9000 kPa，模量比 n = 10",
                       "钢筋等级  “Ⅳ级”  不在等级表中：允许应力按 0 计"};
    QTest::newRow("neither chosen, no section kind")
        << int(SectionKind::none) << ""
        << ""
        << QStringList{"混凝土标号  未选择  允许压应力与模量比按 0 计",
                       "钢筋等级  未选择  允许应力按 0 计"};
    QTest::newRow("a concrete grade not in the table, no section kind")
        << int(SectionKind::none) << "35号"
        << "Ⅰ级"
        << QStringList{"混凝土标号  “35号”  不在标号表中：允许压应力与模量比按 0 计",
                       "钢筋等级  Ⅰ级  允许应力 135000 kPa"};
}

// A grade the lists' texts do not name: the sheet says so, and what its
// allowable counts as, and quotes a text that is no grade.
void CalculationSheetsTest::gradeNotChosenOrNotInTheTable()
{
    QFETCH(int, kind);
    QFETCH(QString, concrete);
    QFETCH(QString, steel);
    QFETCH(QStringList, materials);
    const CalculationSheet sheet
        = kelvane(SectionKind(kind), concrete.toUtf8().constData(), steel.toUtf8().constData(),
                  {"0.6", "0.3", "", "", "20", "5", "4", "4", "100"});
    QVERIFY(!sheet.sections.isEmpty());
    QStringList rows;
    for (const SheetRow &row : rowsOf(sheet, "材料"))
        rows << row.item + QStringLiteral("  ") + row.value + QStringLiteral("  ") + row.remark;
    QCOMPARE(rows, materials);
}

// What the user typed into the title block stands in every form of the sheet
// quoted as every typed text is: on one line, escaped, at most 30 characters;
// an empty field is a blank line, and the dates stand in one column.
void CalculationSheetsTest::titleBlockQuotesWhatWasTyped()
{
    CalculationSheet sheet = workedSheet("found: code 1, class 5, width limited to 6 m");
    sheet.titleBlock = typedTitleBlock();
    const QStringList lines = sheetPlainText(sheet).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 11),
             withBuild(R"(地基承载力设计值计算书

工程名称：某住宅小区\n二期<b>
工程编号：2026-017
计算部位：三号楼基础JC-1 至 JC-12 及地下室外墙、底板、顶板…
计算：张三              日期：2026-12-21
校对：________________  日期：______________
审核：李四              日期：______________

程序：Bearvane（found），版本 1.0.0
构建：…)")
                 .split(QLatin1Char('\n')));

    const QString html = sheetHtml(sheet);
    const std::optional<QStringList> cells = cellTexts(html);
    QVERIFY2(cells, "the HTML is not well-formed");
    QCOMPARE(
        cells->mid(0, 6),
        (QStringList{QString::fromUtf8("工程名称："), QString::fromUtf8("某住宅小区\\n二期<b>"),
                     QString::fromUtf8("工程编号："), QStringLiteral("2026-017"),
                     QString::fromUtf8("计算部位："),
                     QString::fromUtf8("三号楼基础JC-1 至 JC-12 及地下室外墙、底板、顶板…")}));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(!html.contains(QChar(0x202E)));
}

// A comparison (a stress against its allowable, the neutral axis against the
// flange) names what it compares; a row without an item only continues the
// row before it, and stays with it on its page, as the coefficients stay with
// the equation they belong to.
void CalculationSheetsTest::everyComparisonNamesItsItem()
{
    QFETCH(CalculationSheet, sheet);
    const QRegularExpression comparison(QString::fromUtf8(" [≤≥<>] "));
    for (const SheetSection &section : sheet.sections) {
        for (qsizetype i = 0; i < section.rows.size(); ++i) {
            const SheetRow &row = section.rows.at(i);
            if (row.value.contains(comparison))
                QVERIFY2(!row.item.isEmpty(), qPrintable(row.value));
            if (row.item.isEmpty())
                QVERIFY2(i > 0 && row.keepWithPrevious, qPrintable(row.value));
            // The neutral-axis equation announces the coefficients below it.
            if (row.item == QString::fromUtf8("中和轴方程"))
                QVERIFY2(i + 1 < section.rows.size() && section.rows.at(i + 1).keepWithPrevious,
                         qPrintable(row.value));
        }
    }
}

// The page a browser prints has the sheet's texts in its style (the running
// head): a typed text there cannot end the style, nor a string of it.
void CalculationSheetsTest::pageHtmlKeepsTypedTextsOutOfItsStyle()
{
    CalculationSheet sheet = workedSheet("found: no class chosen, fk no number");
    const auto style = [](const QString &page) {
        const qsizetype start = page.indexOf(QStringLiteral("<style>"));
        return page.mid(start, page.indexOf(QStringLiteral("</style>")) - start);
    };
    const QString plain = style(sheetPageHtml(sheet));
    QVERIFY(plain.contains(QStringLiteral("@page")));
    sheet.titleBlock.projectName = QStringLiteral("\"; } </style><script>alert(1)</script>");
    const QString page = sheetPageHtml(sheet);
    QCOMPARE(page.count(QStringLiteral("</style")), 1);
    QVERIFY(!page.contains(QStringLiteral("<script")));
    QCOMPARE(style(page).count(QLatin1Char('"')), plain.count(QLatin1Char('"')));
    const std::optional<QStringList> cells = cellTexts(page);
    QVERIFY2(cells, "the page is not well-formed");
    QCOMPARE(cells->at(1), quotedInput(sheet.titleBlock.projectName));
}

// Of the code points a font maps to one glyph, the copy a sheet prints in
// keeps one: the ideograph, not the Kangxi radical, the CJK radical, the stroke
// or the compatibility ideograph that share its glyph, and otherwise the
// lowest, unless the sheet prints another.
void CalculationSheetsTest::onePerGlyphPrefersTheIdeograph()
{
    const CharacterMap map{{U'A', 3},    {0x2EC5, 9}, {0x2F00, 5},  {0x2F12, 6},
                           {0x301C, 12}, {0x31D0, 5}, {0x4E00, 5},  {0x529B, 6},
                           {0x7C92, 11}, {0x89C1, 9}, {0xF9F9, 11}, {0xFF5E, 12}};
    QCOMPARE(onePerGlyph(map),
             (CharacterMap{
                 {U'A', 3}, {0x301C, 12}, {0x4E00, 5}, {0x529B, 6}, {0x7C92, 11}, {0x89C1, 9}}));
    QCOMPARE(onePerGlyph(map, {0xFF5E, 0x2F12}),
             (CharacterMap{
                 {U'A', 3}, {0x2F12, 6}, {0x4E00, 5}, {0x7C92, 11}, {0x89C1, 9}, {0xFF5E, 12}}));
}

// The copy of the CJK font the sheets print in maps each code point it keeps
// to the glyph the font has for it, and the radicals it leaves out to none;
// its character map has the same in the subtable Windows reads (format 4,
// the Basic Multilingual Plane), where that fits.
void CalculationSheetsTest::fontCopyMapsWhatItKeeps()
{
    const QRawFont font = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")),
                                             QFontDatabase::SimplifiedChinese);
    QVERIFY(font.isValid());
    const CharacterMap map = readCharacterMap(font.fontTable("cmap"));
    QVERIFY2(map.size() > 20000, qPrintable(font.familyName()));
    const CharacterMap kept = onePerGlyph(map);
    const QByteArray copy = printingCopy(font, kept, QStringLiteral("Sheet Copy Check"));
    const QRawFont copied(copy, 12);
    QVERIFY(copied.isValid());
    QCOMPARE(copied.familyName(), QStringLiteral("Sheet Copy Check"));
    const QByteArray table = copied.fontTable("cmap");
    QCOMPARE(readCharacterMap(table), kept);
    for (const auto &[c, glyph] : map) {
        const bool left
            = !std::binary_search(kept.begin(), kept.end(), std::pair{c, glyph},
                                  [](const auto &a, const auto &b) { return a.first < b.first; });
        const QChar text[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        const QString character
            = QChar::requiresSurrogates(c) ? QString(text, 2) : QString(QChar(c));
        const QList<quint32> glyphs = copied.glyphIndexesForString(character);
        QCOMPARE(glyphs.size(), 1);
        // Qt takes the space's glyph for a no-break space and a tab the font lacks.
        if (!left)
            QCOMPARE(glyphs.first(), quint32(glyph));
        else if (c != 0xA0 && c != U'\t')
            QVERIFY2(glyphs.first() == 0, qPrintable(character));
    }
    // The format 4 subtable alone: its record first, its bytes up to the next.
    QVERIFY(table.size() > 20);
    if (qFromBigEndian<quint16>(table.constData() + 2) == 2) {
        const quint32 format4 = qFromBigEndian<quint32>(table.constData() + 8);
        const quint32 format12 = qFromBigEndian<quint32>(table.constData() + 16);
        QByteArray alone = table.left(4) + table.mid(4, 8) + table.mid(format4, format12 - format4);
        qToBigEndian<quint16>(1, alone.data() + 2);
        qToBigEndian<quint32>(12, alone.data() + 8);
        CharacterMap basic;
        std::copy_if(kept.begin(), kept.end(), std::back_inserter(basic),
                     [](const auto &entry) { return entry.first < 0xFFFF; });
        QCOMPARE(readCharacterMap(alone), basic);
    }
}

// The print font sets Latin letters, digits, Greek, the middle dot, the
// primes, the superscripts, the root and the relations in the Latin font, the
// middle dot as narrow as a Latin letter, and the Chinese with its punctuation
// in the CJK font, its quotation marks and ellipsis too where it has them.
void CalculationSheetsTest::printFontSetsFormulasInTheLatinFont()
{
    const QString formula = QString::fromUtf8("σ's·A'²m³m⁴√−≤>ηγ0");
    const QString chinese = QString::fromUtf8("地基承载力，（续）～");
    const QString marks = QString::fromUtf8("“”…");
    const QStringList families = sheetPrintFamilies(formula + chinese + marks);
    QCOMPARE(families.size(), 2);
    QFont font;
    font.setFamilies(families);
    font.setPointSize(10);
    const auto familyOf = [&font](const QString &character) {
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        return runs.size() == 1 ? runs.first().rawFont().familyName() : QString();
    };
    const QRawFont cjk = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")),
                                            QFontDatabase::SimplifiedChinese);
    for (const QChar c : formula + chinese + marks) {
        const bool latin = formula.contains(c) || (marks.contains(c) && !cjk.supportsCharacter(c));
        QVERIFY2(familyOf(c) == (latin ? families.first() : families.last()),
                 qPrintable(QString(c) + familyOf(c)));
    }
    const QFontMetricsF metrics(font);
    QVERIFY(metrics.horizontalAdvance(QString::fromUtf8("·"))
            <= metrics.horizontalAdvance(QStringLiteral("a")));
}

void CalculationSheetsTest::printedSheetReadsBack_data()
{
    QTest::addColumn<CalculationSheet>("sheet");
    // Both programs: fk's text quoted, the width's remark with its "～", the
    // primes of A's and a', the flange's h'f and b'f, J, K and the roots, the
    // units with their superscripts, a remark on the tension zone.
    for (const char *name :
         {"found: no class chosen, fk no number", "found: code 1, class 5, width limited to 6 m",
          "Kelvane: rectangular, both reinforcements",
          "Kelvane: rectangular, compressive bar in the tension zone, no steel "
          "grade, a flange box typed",
          "Kelvane: T-section, axis in the flange, tensile area typed with its unit",
          "Kelvane: T-section, axis in the web"})
        QTest::newRow(name) << workedSheet(name);
}

// Printed into a PDF, the sheet reads back as it was printed: its title, its
// title block as typed, its headings, every item, value and remark; every value
// that fits a formula line (every value of these sheets) stands whole on one
// line; every font it uses is embedded.
void CalculationSheetsTest::printedSheetReadsBack()
{
    QFETCH(CalculationSheet, sheet);
    sheet.titleBlock = typedTitleBlock();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = printedPdf(folder, sheet);

    // In the order printed: each label before its field, each row's cells in turn.
    const std::optional<QString> text = pdfText(pdf, {QStringLiteral("-raw")});
    QVERIFY2(text, "pdftotext (poppler-utils) did not run");
    const QString read = withoutBlanks(*text);
    QStringList printed{sheet.title, sheetProgramLine(sheet)};
    for (const QList<TitleField> &row : titleBlockRows(sheet.titleBlock)) {
        for (const TitleField &field : row)
            printed << field.label + field.text;
    }
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        printed << sheetHeading(i, sheet.sections.at(i).heading);
        for (const SheetRow &row : sheet.sections.at(i).rows)
            printed << row.item << row.value << row.remark;
    }
    for (const QString &written : std::as_const(printed))
        QVERIFY2(read.contains(withoutBlanks(written)), qPrintable(written));

    // Laid out as printed.
    const std::optional<QString> layout = pdfText(pdf, {QStringLiteral("-layout")});
    QVERIFY(layout);
    QStringList printedLines;
    for (const QString &line : layout->split(QLatin1Char('\n')))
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

// A sheet of many sections, each with single rows and a group of rows that
// belong together, printed over several pages: every page has its running
// head (the title, with "（续）" from the second page on, the project and the
// part) and its foot (the program, "第 x 页 共 y 页"); no group is split by a
// page break and no heading ends a page.
void CalculationSheetsTest::printedPagesKeepRowsTogether()
{
    CalculationSheet sheet{QString::fromUtf8("分页计算书"), QStringLiteral("Paging"), made, {}, {}};
    sheet.titleBlock.part = QString::fromUtf8("三号楼基础");
    for (int s = 1; s <= 14; ++s) {
        SheetSection section{QString::fromUtf8("第%1节").arg(s), {}};
        for (int r = 1; r <= s % 5 + 1; ++r)
            section.rows << SheetRow{
                QStringLiteral("row%1.%2").arg(s).arg(r), QStringLiteral("1"), {}};
        for (int g = 1; g <= 3; ++g) {
            section.rows << SheetRow{QStringLiteral("group%1.%2").arg(s).arg(g),
                                     QString::fromUtf8("σ = %1 kPa").arg(g),
                                     {},
                                     g > 1};
        }
        sheet.sections << section;
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = printedPdf(folder, sheet);

    const QStringList pages = pdfPages(pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    const auto onPage = [&pages](const QString &token) {
        for (qsizetype p = 0; p < pages.size(); ++p) {
            if (pages.at(p).contains(token))
                return p;
        }
        return qsizetype(-1);
    };
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines = pages.at(p).split(QLatin1Char('\n'));
        lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
        QVERIFY(lines.size() > 2);
        const QString head = withoutBlanks(lines.first());
        QVERIFY2(head.startsWith(p == 0 ? QString::fromUtf8("分页计算书工程名称：")
                                        : QString::fromUtf8("分页计算书（续）工程名称：")),
                 qPrintable(lines.first()));
        QVERIFY2(head.endsWith(QString::fromUtf8("计算部位：三号楼基础")), qPrintable(head));
        QCOMPARE(
            withoutBlanks(lines.last()),
            QString::fromUtf8("程序：Paging，版本1.0.0第%1页共%2页").arg(p + 1).arg(pages.size()));
    }
    for (int s = 1; s <= 14; ++s) {
        const QString at = QStringLiteral("%1.").arg(s);
        const qsizetype page = onPage(QStringLiteral("group") + at + QLatin1Char('1'));
        QVERIFY(page >= 0);
        QCOMPARE(onPage(QStringLiteral("group") + at + QLatin1Char('2')), page);
        QCOMPARE(onPage(QStringLiteral("group") + at + QLatin1Char('3')), page);
        QCOMPARE(onPage(sheetHeading(s - 1, QString::fromUtf8("第%1节").arg(s))),
                 onPage(QStringLiteral("row") + at + QLatin1Char('1')));
    }
}

// Each stress of Kelvane's worked rectangle (its formula, the formula's second
// line, its comparison with its allowable) stands on one page, and the heading
// of the stresses on the page of the first: printed on pages of many heights,
// so that page breaks fall everywhere near them.
void CalculationSheetsTest::printedStressesStayWhole()
{
    const CalculationSheet sheet = workedSheet("Kelvane: rectangular, both reinforcements");
    const QList<QStringList> stresses{
        {QString::fromUtf8("五、应力验算"), QString::fromUtf8("σc = M·x / I0"),
         QString::fromUtf8("σc 验算")},
        {QString::fromUtf8("σs = n·M·(h0 - x) / I0"), QStringLiteral("101000.46607736757 kPa"),
         QString::fromUtf8("σs 验算")},
        {QString::fromUtf8("σ's = n·M·(x - a') / I0"), QStringLiteral("46805.414995313775 kPa"),
         QString::fromUtf8("σ's 验算")},
    };
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (qreal height = 100; height <= 200; height += 10) {
        const QStringList pages = pdfPages(printedPdf(folder, sheet, height));
        QVERIFY(pages.size() >= 2);
        const auto onPage = [&pages](const QString &text) {
            for (qsizetype p = 0; p < pages.size(); ++p) {
                if (withoutBlanks(pages.at(p)).contains(withoutBlanks(text)))
                    return p;
            }
            return qsizetype(-1);
        };
        for (const QStringList &lines : stresses) {
            const qsizetype page = onPage(lines.first());
            QVERIFY2(page >= 0, qPrintable(lines.first()));
            for (const QString &line : lines)
                QVERIFY2(onPage(line) == page,
                         qPrintable(QStringLiteral("%1 mm: %2").arg(height).arg(line)));
        }
    }
}

QTEST_MAIN(CalculationSheetsTest)
#include "test_calculation_sheets.moc"
