// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_output.h"

#include "sheet_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

void copySheetToClipboard(const CalculationSheet &sheet)
{
    auto *data = new QMimeData;
    data->setHtml(sheetHtml(sheet));
    data->setText(sheetPlainText(sheet));
    QGuiApplication::clipboard()->setMimeData(data);
}

void printSheetInteractively(const CalculationSheet &sheet, QWidget *window)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(sheet.title);
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(sheet.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&sheet](QPrinter *target) { printSheet(sheet, target); });
    preview.exec();
}

void printSheet(const CalculationSheet &sheet, QPrinter *printer)
{
    QTextDocument document;
    document.setHtml(sheetHtml(sheet));
    document.print(printer);
}
