// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>
#include <QValidator>

#include <algorithm>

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

SheetActions::SheetActions(QWidget *window, Provider provider)
    : QObject(window)
    , window_(window)
    , provider_(std::move(provider))
    , copy_(new QAction(QString::fromUtf8("复制计算书"), window))
    , print_(new QAction(QString::fromUtf8("打印计算书…"), window))
{
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction *action : {copy_, print_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(copy_, &QAction::triggered, this, &SheetActions::copySheet);
    connect(print_, &QAction::triggered, this, &SheetActions::printSheetWithPreview);
}

SheetActions::~SheetActions()
{
    // The preview goes before the printer it draws on.
    delete preview_;
}

void SheetActions::setAvailable(bool available)
{
    copy_->setEnabled(available);
    print_->setEnabled(available);
}

void SheetActions::copySheet()
{
    const std::optional<CalculationSheet> sheet = provider_();
    if (!sheet)
        return;
    auto *data = new QMimeData;
    data->setHtml(sheetHtml(*sheet));
    data->setText(sheetPlainText(*sheet));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SheetActions::printSheetWithPreview()
{
    std::optional<CalculationSheet> sheet = provider_();
    if (!sheet)
        return;
    previewed_ = std::move(sheet);
    if (!preview_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        preview_ = new QPrintPreviewDialog(printer_.get(), window_);
        connect(preview_, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *target) { printSheet(*previewed_, target); });
    } else if (auto *pages = preview_->findChild<QPrintPreviewWidget *>()) {
        // Shown again: drawn again, from its first page.
        pages->updatePreview();
        pages->setCurrentPage(1);
    }
    printer_->setDocName(previewed_->title);
    preview_->setWindowTitle(previewed_->title);
    fitPreview(preview_);
    preview_->exec();
    // Each time the preview lays out its pages, Qt gives its page-number box a
    // new validator and leaves the old ones to the box's end: they go now.
    for (QLineEdit *edit : preview_->findChildren<QLineEdit *>()) {
        for (QValidator *validator :
             edit->findChildren<QValidator *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (validator != edit->validator())
                delete validator;
        }
    }
}

void printSheet(const CalculationSheet &sheet, QPrinter *printer)
{
    QTextDocument document;
    document.setHtml(sheetHtml(sheet));
    document.print(printer);
}
