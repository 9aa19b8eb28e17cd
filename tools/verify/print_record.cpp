// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Prints the verification record into a PDF as the windows print their
// calculation sheets: the record laid out as a sheet (its head and title
// block, numbered sections of item, value and remark) and printed by the
// sheet's own print path, with its pages, running heads and print fonts.
//
//   print_record RECORD.json RECORD.pdf
//
// RECORD.json is what tools/verification writes beside the record:
//   {"title": …, "program": …, "made": "yyyy-MM-ddTHH:mm:ss", "notice": …,
//    "sections": [{"heading": …, "rows": [[item, value, remark], …]}, …]}
#include "calculation_sheet.h"
#include "sheet_print.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>

#include <cstdio>

namespace {

CalculationSheet sheetOf(const QJsonObject &record)
{
    CalculationSheet sheet;
    sheet.title = record.value(QLatin1String("title")).toString();
    sheet.program = record.value(QLatin1String("program")).toString();
    sheet.made = QDateTime::fromString(record.value(QLatin1String("made")).toString(), Qt::ISODate);
    sheet.notice = record.value(QLatin1String("notice")).toString();
    for (const QJsonValue &section : record.value(QLatin1String("sections")).toArray()) {
        SheetSection part{section.toObject().value(QLatin1String("heading")).toString(), {}};
        for (const QJsonValue &row : section.toObject().value(QLatin1String("rows")).toArray()) {
            const QJsonArray cells = row.toArray();
            part.rows.append(
                {cells.at(0).toString(), cells.at(1).toString(), cells.at(2).toString()});
        }
        sheet.sections.append(part);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: print_record RECORD.json RECORD.pdf\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "print_record: cannot read %s\n", argv[1]);
        return 2;
    }
    QJsonParseError error;
    const QJsonDocument record = QJsonDocument::fromJson(file.readAll(), &error);
    if (!record.isObject()) {
        std::fprintf(stderr, "print_record: %s is no record: %s\n", argv[1],
                     qPrintable(error.errorString()));
        return 2;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setSheetPageLayout(&printer);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    const CalculationSheet sheet = sheetOf(record.object());
    printer.setDocName(sheet.title);
    printSheet(sheet, &printer);
    return 0;
}
