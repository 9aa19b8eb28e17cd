// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_actions.h"

#include "controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

// The line edit whose standard context menu the widget shows: a text box's
// own, or an editable list's.
QLineEdit *editOf(QWidget *widget)
{
    if (auto *box = qobject_cast<TextBox *>(widget))
        return box;
    if (auto *combo = qobject_cast<ComboBox *>(widget))
        return combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(widget);
        edit && qobject_cast<ComboBox *>(edit->parentWidget()))
        return edit;
    return nullptr;
}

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
    qApp->installEventFilter(this);
}

SheetActions::~SheetActions()
{
    qApp->removeEventFilter(this);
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
    const std::optional<CalculationSheet> sheet = provider_();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(sheet->title);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(sheet->title);
    fitPreview(&preview);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter *target) { printSheet(*sheet, target); });
    preview.exec();
}

QMenu *SheetActions::menuFor(QWidget *widget)
{
    if (QLineEdit *edit = editOf(widget)) {
        QMenu *menu = edit->createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(copy_);
        menu->addAction(print_);
        return menu;
    }
    if (widget == window_ || qobject_cast<QLabel *>(widget) || qobject_cast<QGroupBox *>(widget)) {
        auto *menu = new QMenu(window_);
        menu->addAction(copy_);
        menu->addAction(print_);
        return menu;
    }
    return nullptr;
}

bool SheetActions::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window_)
        return false;

    if (event->type() == QEvent::ContextMenu) {
        auto *request = static_cast<QContextMenuEvent *>(event);
        const std::unique_ptr<QMenu> menu(menuFor(widget));
        if (!menu)
            return false;
        if (request->reason() == QContextMenuEvent::Keyboard)
            keyboardMenuTime_ = request->timestamp();
        menu->exec(request->globalPos());
        return true;
    }

    // The Menu key asks for the context menu; so does Shift+F10. Where the
    // window system has already asked for it with this key, nothing more.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!(menuKey || shiftF10) || widget != QApplication::focusWidget())
            return false;
        if (keyboardMenuTime_ != 0 && key->timestamp() == keyboardMenuTime_)
            return true;
        const QPoint centre = widget->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &request);
        return true;
    }
    return false;
}

void printSheet(const CalculationSheet &sheet, QPrinter *printer)
{
    QTextDocument document;
    document.setHtml(sheetHtml(sheet));
    document.print(printer);
}
