// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "fitting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <memory>

namespace {

// A box's context menu: the standard entries of its line edit, then the
// window's own actions.
void showBoxMenu(QLineEdit *edit, const QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    if (const QList<QAction *> actions = edit->window()->actions(); !actions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions);
    }
    menu->exec(event->globalPos());
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
    fit();
}

qreal TextBox::innerWidth() const
{
    // Where QLineEdit lays out its text: its contents less the text margins and
    // the two pixels it keeps at either end; its cursor takes one more.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * 2 - 1;
}

void TextBox::fit()
{
    // Not before the box has its place: its room is not known until then.
    if (!testAttribute(Qt::WA_Resized))
        return;
    const bool whole = hasFocus()
        ? fittingStretch(QApplication::font(this), text(), innerWidth()) > 0
        : fitControlFont(this, text(), innerWidth());
    if (hasFocus())
        setFont(QFont());
    setToolTip(whole ? QString() : text());
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // An ordinary edit field while the user edits.
    setFont(QFont());
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
    fit();
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (event->size() != event->oldSize())
        fit();
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    showBoxMenu(this, event);
}

Label::Label(QWidget *parent)
    : QLabel(parent)
{
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void Label::setShownPart(int left, int right)
{
    setContentsMargins(left, 0, width() - right, 0);
    fit();
}

void Label::fit()
{
    if (testAttribute(Qt::WA_Resized))
        fitControlFont(this, text(), contentsRect().width());
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (event->size() != event->oldSize())
        fit();
}

namespace {

// The caption starts this far from the frame's left edge, and the border stops
// short of it by the gap on either side.
constexpr int captionLeft = 8;
constexpr int captionGap = 2;

} // namespace

Frame::Frame(QWidget *parent)
    : QGroupBox(parent)
{
}

QFont Frame::captionFont() const
{
    // Drawn in a font of its own: a font set on the frame would pass to every
    // control inside it. Worked out once for each caption and width.
    QFont font = QApplication::font(this);
    const QString key = title() + QLatin1Char('\n') + QString::number(width());
    if (key != captionFittedTo_) {
        captionFittedTo_ = key;
        captionStretch_ = fittingStretch(font, title(), width() - 2 * captionLeft);
    }
    if (captionStretch_ > 0 && captionStretch_ < 100)
        font.setStretch(captionStretch_);
    return font;
}

QRect Frame::captionRect() const
{
    const QFontMetricsF metrics(captionFont());
    return QRect(captionLeft, 0, qCeil(metrics.horizontalAdvance(title())),
                 qCeil(metrics.height()));
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // The border runs through the middle of the caption's line.
    const QRect border = rect().adjusted(0, caption.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    painter.fillRect(caption.adjusted(-captionGap, 0, captionGap, 0), palette().window());
    painter.setFont(captionFont());
    style()->drawItemText(&painter, caption,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt picks the entry that matches the typed text on Enter and when the box
    // loses the focus; here only a pick from the list or by Up/Down selects one.
    disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);

    connect(this, &QComboBox::activated, this, [this](int index) {
        listIndex_ = index;
        emit click();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        listIndex_ = -1;
        emit change();
    });
}

void ComboBox::addEntry(const QString &text, int itemData)
{
    // Qt selects the first entry added to an empty box and shows its text; here
    // no entry is selected until one is picked, and the text stays as it was.
    const QString shown = lineEdit()->text();
    const bool wasEmpty = count() == 0;
    addItem(text, itemData);
    if (wasEmpty) {
        setCurrentIndex(-1);
        lineEdit()->setText(shown);
    }
}

int ComboBox::itemDataAt(int index) const
{
    return itemData(index).toInt();
}

void ComboBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        listIndex_ = -1;
        setCurrentIndex(-1);
        return;
    }
    setCurrentIndex(index);
    listIndex_ = index;
    emit click();
}

QString ComboBox::text() const
{
    return lineEdit()->text();
}

void ComboBox::setText(const QString &text)
{
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        setCurrentIndex(entry);
    lineEdit()->setText(text);
    listIndex_ = entry;
}

void ComboBox::pick(int index)
{
    if (index < 0 || index >= count() || index == listIndex_)
        return;
    setCurrentIndex(index);
    listIndex_ = index;
    emit click();
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (event->key()) {
    case Qt::Key_Up:
        if (plain) {
            pick(listIndex_ - 1);
            return;
        }
        break;
    case Qt::Key_Down:
        if (plain) {
            pick(listIndex_ + 1);
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // The wheel steps from the selected entry as Up and Down do, also after the
    // text was typed over (Qt's own wheel steps from the entry last shown).
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (!style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this)
        || view()->isVisible())
        return;
    const int delta = event->angleDelta().y();
    if (delta > 0)
        pick(listIndex_ - 1);
    else if (delta < 0)
        pick(listIndex_ + 1);
    event->accept();
}

void ComboBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The text field leaves its requests to the box (Qt sets it so).
    showBoxMenu(lineEdit(), event);
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list opens at the selected entry, or at none after the text was typed over.
    view()->setCurrentIndex(model()->index(listIndex_, modelColumn()));
}

OptionButton::OptionButton(QWidget *parent)
    : QRadioButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit click();
    });
}

void OptionButton::focusArrives()
{
    if (!isChecked())
        setChecked(true);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    focusArrives();
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QRadioButton::keyPressEvent(event);
}

void OptionButton::resizeEvent(QResizeEvent *event)
{
    QRadioButton::resizeEvent(event);
    if (event->size() == event->oldSize())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    fitControlFont(this, text(),
                   style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width());
}

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    // In a plain window a push button ignores Enter unless it is auto-default.
    setAutoDefault(true);
}

void CommandButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (event->size() == event->oldSize())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    fitControlFont(this, text(),
                   style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width());
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

void PictureBox::setImage(const QImage &image)
{
    // Converted once, so that a paint only draws.
    image_ = image.convertToFormat(QImage::Format_RGB32);
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (image_.isNull())
        return;
    // One image pixel per device pixel: on a high-DPI screen a larger part of the
    // picture shows, never a scaled one.
    const qreal ratio = devicePixelRatioF();
    if (image_.devicePixelRatio() != ratio)
        image_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}
