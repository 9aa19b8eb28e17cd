// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "fitting.h"
#include "text_helpers.h"
#include "waiting.h"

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

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A line edit keeps two pixels between its contents and its text at either
// end, and its cursor takes one more.
constexpr int lineMargin = 2;
constexpr int cursorWidth = 1;

// A box's context menu: the standard entries of its edit field, then the
// window's own actions.
void showBoxMenu(QMenu *standard, const QWidget *box, const QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(standard);
    if (const QList<QAction *> actions = box->window()->actions(); !actions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions);
    }
    openMenu(std::move(menu), event->globalPos());
}

// Draws a line edit's panel, and clips the painter to its contents.
void drawPanel(QPainter &painter, const QWidget *line, const QStyleOptionFrame &panel,
               const QRect &contents)
{
    line->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, line);
    painter.setClipRect(contents);
}

} // namespace

WholeLine::WholeLine(QWidget *line, QWidget *owner)
    : line_(line)
    , owner_(owner)
{
}

qreal WholeLine::innerWidth(const QRect &contents)
{
    return contents.width() - 2 * lineMargin - cursorWidth;
}

bool WholeLine::wouldShowWhole(const QString &text, const QRect &contents) const
{
    return fittingStretch(QApplication::font(line_), text, innerWidth(contents)) > 0;
}

QString WholeLine::shownText(const QRect &contents) const
{
    return fit().whole ? form_ : ::shownText(line_->font(), form_, innerWidth(contents));
}

bool WholeLine::setNote(const QString &note)
{
    if (note == note_)
        return false;
    note_ = note;
    owner_->setAccessibleDescription(note);
    return true;
}

bool WholeLine::setShorterForms(const QStringList &forms)
{
    if (forms == forms_)
        return false;
    forms_ = forms;
    return true;
}

void WholeLine::refit(const QString &text, const QRect &contents, bool focused)
{
    // A figure too wide for the line shows the first of its shorter forms
    // that fits, or the shortest, cut, where none does.
    form_ = text;
    if (!focused && !forms_.isEmpty() && !wouldShowWhole(form_, contents)) {
        const auto fits = std::find_if(forms_.cbegin(), forms_.cend(), [&](const QString &form) {
            return wouldShowWhole(form, contents);
        });
        form_ = fits != forms_.cend() ? *fits : forms_.last();
    }
    const TextFit fit
        = fitting_.apply(line_, form_, innerWidth(contents), focused, contents.height());
    QStringList tip;
    if (!fit.whole || form_ != text)
        tip << text;
    if (!note_.isEmpty())
        tip << note_;
    owner_->setToolTip(tip.join(QLatin1Char('\n')));
}

void WholeLine::paint(QPainter &painter, const QRect &contents, Qt::Alignment alignment) const
{
    // Drawn as a line edit draws an unfocused line (the text on the line it
    // centres), from the text's start, with the text's ink moved into the line
    // where the line is too low for the font.
    const QString shown = shownText(contents);
    const QFont font = line_->font();
    const QFontMetricsF metrics(font);
    const int lineHeight = QFontMetrics(font).height();
    // The baseline on a whole device pixel, the ink measured in device pixels
    // as the font draws at the screen's ratio.
    const qreal ratio = line_->devicePixelRatioF();
    QFont drawn = font;
    if (drawn.pointSizeF() > 0)
        drawn.setPointSizeF(drawn.pointSizeF() * ratio);
    else
        drawn.setPixelSize(int(std::round(drawn.pixelSize() * ratio)));
    countTextWork(2 * shown.size());
    const QRectF ink = QFontMetricsF(drawn).tightBoundingRect(shown);
    qreal baseline = std::round(
        (contents.y() + (contents.height() - lineHeight + 1) / 2 + metrics.ascent()) * ratio);
    if (baseline + ink.bottom() > (contents.bottom() + 1) * ratio)
        baseline = std::floor((contents.bottom() + 1) * ratio - ink.bottom());
    if (baseline + ink.top() < contents.top() * ratio)
        baseline = std::ceil(contents.top() * ratio - ink.top());
    qreal left = contents.x() + lineMargin;
    const qreal room = innerWidth(contents);
    const qreal width = metrics.horizontalAdvance(shown);
    const Qt::Alignment horizontal = QStyle::visualAlignment(line_->layoutDirection(), alignment);
    if (width <= room && (horizontal & Qt::AlignRight))
        left += room - width;
    else if (width <= room && (horizontal & Qt::AlignHCenter))
        left += (room - width) / 2;
    painter.setFont(font);
    painter.setPen(line_->palette().color(
        line_->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(QPointF(left, baseline / ratio), shown);
}

TextLine::TextLine(QWidget *parent, QWidget *owner)
    : QLineEdit(parent)
    , whole_(this, owner)
{
    // Code sets the text of a list's field through QLineEdit itself.
    connect(this, &QLineEdit::textChanged, this, &TextLine::refit);
}

void TextLine::setNote(const QString &note)
{
    if (whole_.setNote(note))
        refit();
}

QRect TextLine::contents() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins());
}

void TextLine::refit()
{
    // Not before the line has its place: its room is not known until then.
    if (!testAttribute(Qt::WA_Resized))
        return;
    const bool focused = hasFocus();
    if (!focused && cursorPosition() != 0)
        setCursorPosition(0);
    whole_.refit(text(), contents(), focused);
    update();
}

void TextLine::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    refit();
}

void TextLine::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    refit();
}

void TextLine::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    refit();
}

void TextLine::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void TextLine::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = contents();
    drawPanel(painter, this, panel, area);
    whole_.paint(painter, area, alignment());
}

TextBox::TextBox(QWidget *parent)
    : LineField(parent)
    , whole_(this, this)
{
    connect(this, &LineField::textChanged, this, &TextBox::refit);
    // What the user types is no figure of the program's.
    connect(this, &LineField::textEdited, this, [this] { setShorterForms({}); });
}

void TextBox::setText(const QString &text)
{
    setFigure(text, {});
}

void TextBox::setFigure(const QString &figure, const QStringList &shorter)
{
    // The forms first: the new text is fitted with them.
    if (figure != text())
        setShorterForms({});
    LineField::setText(figure);
    setShorterForms(shorter);
    setCursorPosition(0);
}

void TextBox::setNote(const QString &note)
{
    if (whole_.setNote(note))
        refit();
}

void TextBox::setShorterForms(const QStringList &forms)
{
    if (whole_.setShorterForms(forms))
        refit();
}

void TextBox::refit()
{
    if (!testAttribute(Qt::WA_Resized))
        return;
    const bool focused = hasFocus();
    if (!focused && cursorPosition() != 0)
        setCursorPosition(0);
    whole_.refit(text(), contentsArea(), focused);
    update();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    LineField::focusInEvent(event);
    refit();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    LineField::focusOutEvent(event);
    refit();
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    LineField::resizeEvent(event);
    refit();
}

void TextBox::changeEvent(QEvent *event)
{
    LineField::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        LineField::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect area = contentsArea();
    drawPanel(painter, this, panel, area);
    whole_.paint(painter, area, alignment());
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    showBoxMenu(createStandardContextMenu(), this, event);
}

Label::Label(QWidget *parent)
    : QLabel(parent)
{
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    refit();
}

void Label::setShownPart(int left, int right)
{
    setContentsMargins(left, 0, width() - right, 0);
    refit();
}

QString Label::shownText() const
{
    return fit().whole ? text() : ::shownText(font(), text(), contentsRect().width());
}

void Label::refit()
{
    if (!testAttribute(Qt::WA_Resized))
        return;
    const TextFit fit = fitting_.apply(this, text(), contentsRect().width());
    setToolTip(fit.whole ? QString() : text());
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refit();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (fit().whole) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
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
    , line_(new TextLine(this, this))
{
    setEditable(true);
    setLineEdit(line_);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt picks the entry that matches the typed text on Enter and when the box
    // loses the focus, and raises activated, which is Click here; here only a
    // pick from the list or by Up/Down selects one. A typed text goes through
    // the box's Change and Validate, which may refuse it: taken as a Click it
    // would be stored unchecked (found's depth_Click raises a depth below d0
    // where depth_Validate refuses it).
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
    showBoxMenu(lineEdit()->createStandardContextMenu(), this, event);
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
        // All of them, with Ctrl or Alt too, which move nothing there: Qt's own
        // radio button would take those and switch to whatever option lies in
        // the arrow's direction.
        event->ignore();
        return;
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
    fitting_.apply(this, text(),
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
    fitting_.apply(this, text(),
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
    // picture shows, never a scaled one, as long as the picture covers the box.
    // Where the box is larger in device pixels than the picture (at 2x the strip
    // is 338 device pixels high, the picture 325), the picture is enlarged just
    // enough to cover it: the box's background shows nowhere, at any scale.
    const qreal ratio = devicePixelRatioF();
    const QSizeF box = QSizeF(size()) * ratio;
    const qreal enlarged
        = std::max({qreal(1), box.width() / image_.width(), box.height() / image_.height()});
    QPainter painter(this);
    if (enlarged == 1) {
        if (image_.devicePixelRatio() != ratio)
            image_.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    image_.setDevicePixelRatio(1);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) * (enlarged / ratio)), image_);
}
