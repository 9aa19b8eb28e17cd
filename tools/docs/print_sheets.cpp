// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Prints the calculation sheets of a worked example of each program into PDF
// files, as the windows' print preview prints them, for the pictures of the
// README and the guide (tools/doc-pictures):
//
//   print_sheets FOLDER    writes FOLDER/sheet-found.pdf and FOLDER/sheet-kelvane.pdf
#include "found_sheet.h"
#include "kelvane_sheet.h"
#include "sheet_print.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>

#include <cstdio>

namespace {

void printTo(const CalculationSheet &sheet, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setSheetPageLayout(&printer);
    printer.setOutputFileName(file);
    printSheet(sheet, &printer);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_sheets FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDateTime made = QDateTime::currentDateTime();

    // found: code 1, class 5, γ 19, γ0 18, b 7 (limited to 6), d 1.2, fk 160.
    const SoilCoefficients *soil = findSoilCoefficients(1, 5);
    const FoundSheetInputs found{{soil->etaB, soil->etaD, 19, 18, limitedWidth(7), 1.2, 0.5, 160},
                                 1,
                                 5,
                                 QStringLiteral("7"),
                                 QStringLiteral("1.2"),
                                 QStringLiteral("160")};
    printTo(foundSheet(found, made), folder.filePath(QStringLiteral("sheet-found.pdf")));

    // Kelvane: the rectangular worked section, 20号 and Ⅱ级.
    const ScreenInputs screen{QStringLiteral("20号"),
                              QStringLiteral("Ⅱ级"),
                              {QStringLiteral("0.6"), QStringLiteral("0.3"), QString(), QString(),
                               QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("4"),
                               QStringLiteral("4"), QStringLiteral("100")},
                              SectionKind::rectangular};
    const std::optional<CheckedRun> run = checkSection(screen);
    if (!run)
        return 1;
    printTo(kelvaneSheet(*run, made, screen), folder.filePath(QStringLiteral("sheet-kelvane.pdf")));
    return 0;
}
