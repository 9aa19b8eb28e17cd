#include "controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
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

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    // In a plain window a push button ignores Enter unless it is auto-default.
    setAutoDefault(true);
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
