// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_output.h"

#include "sheet_print.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace {

// The preview as tall as the screen allows, a whole page in view, and wide
// enough for the page and for the whole tool bar, Print included.
void fitPreview(QPrintPreviewDialog *preview)
{
    const QRect screen = preview->screen()->availableGeometry();
    const int height = screen.height() * 9 / 10;
    int width = height * 3 / 4;
    if (const auto *tools = preview->findChild<QToolBar *>())
        width = std::max(width, tools->sizeHint().width() + 40);
    preview->resize(std::min(width, screen.width()), height);
    if (auto *pages = preview->findChild<QPrintPreviewWidget *>())
        pages->setZoomMode(QPrintPreviewWidget::FitInView);
}

} // namespace

void copySheetToClipboard(const CalculationSheet &sheet)
{
    auto *data = new QMimeData;
    data->setHtml(sheetHtml(sheet));
    data->setText(sheetPlainText(sheet));
    QGuiApplication::clipboard()->setMimeData(data);
}

// The preview, a child of the window, made when first asked for; it prints on
// the printer and draws the sheet it was last asked for.
struct SheetPrinting::State {
    QWidget *window;
    TitleBlockEditor editor;
    std::unique_ptr<QPrinter> printer;
    QPointer<QPrintPreviewDialog> preview;
    std::optional<CalculationSheet> previewed;
};

SheetPrinting::SheetPrinting(QWidget *window, TitleBlockEditor editor)
    : state_(new State{window, std::move(editor), nullptr, nullptr, std::nullopt})
{
}

SheetPrinting::~SheetPrinting()
{
    // The preview goes before the printer it draws on.
    delete state_->preview;
}

void SheetPrinting::print(const CalculationSheet &sheet)
{
    State &s = *state_;
    s.previewed = sheet;
    if (!s.preview) {
        s.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        setSheetPageLayout(s.printer.get());
        s.preview = new QPrintPreviewDialog(s.printer.get(), s.window);
        QObject::connect(s.preview, &QPrintPreviewDialog::paintRequested, s.preview,
                         [&s](QPrinter *target) { printSheet(*s.previewed, target); });
        if (auto *tools = s.preview->findChild<QToolBar *>()) {
            // An icon as the bar's other tools have, its name in its tool tip,
            // so that the bar still fits a small screen.
            tools->addSeparator();
            QAction *info
                = tools->addAction(s.preview->style()->standardIcon(QStyle::SP_FileDialogInfoView),
                                   QString::fromUtf8("计算书信息…"));
            QObject::connect(info, &QAction::triggered, s.preview, [&s] {
                s.editor(s.preview, [&s](const SheetTitleBlock &block) {
                    s.previewed->titleBlock = block;
                    if (auto *pages = s.preview->findChild<QPrintPreviewWidget *>())
                        pages->updatePreview();
                });
            });
        }
    } else if (auto *pages = s.preview->findChild<QPrintPreviewWidget *>()) {
        // Shown again: drawn again, from its first page.
        pages->updatePreview();
        pages->setCurrentPage(1);
    }
    s.printer->setDocName(s.previewed->title);
    s.preview->setWindowTitle(s.previewed->title);
    fitPreview(s.preview);
    s.preview->exec();
    // Each time the preview lays out its pages, Qt gives its page-number box a
    // new validator and leaves the old ones to the box's end: they go now.
    for (QLineEdit *edit : s.preview->findChildren<QLineEdit *>()) {
        for (QValidator *validator :
             edit->findChildren<QValidator *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (validator != edit->validator())
                delete validator;
        }
    }
}
