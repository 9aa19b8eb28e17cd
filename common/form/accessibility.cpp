// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

namespace {

// A line edit or combo box needs none of this: Qt names it from the label
// paired with it.
class ValueDisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ValueDisplayAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class, so the cast shifts the pointer to that part;
        // the caller gets a bare void pointer and could not adjust it.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        // The name is left to QAccessibleWidget, which takes it from the label's accessible name
        // or from the caption that has this label as its buddy.
        return which == QAccessible::Value ? shown() : QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State current = QAccessibleWidget::state();
        current.readOnly = true;
        return current;
    }

    // The shown text cannot be selected and has no cursor.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void scrollToSubstring(int, int) override { }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: for "12.50", offsets 1 to 3 give "2.".
        return shown().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(shown().size()); }

    // Reports the whole text as one run without attributes, whatever offset is asked for.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caption is one plain line from the top-left corner of the contents.
    QRect characterRect(int offset) const override
    {
        const QString value = shown();
        // The position after the last character has no rectangle either, as no character stands
        // there.
        if (offset < 0 || offset >= value.size())
            return {};
        const QFontMetrics metrics = label()->fontMetrics();
        // The left edge is the width of all the text before the character, measured as one string
        // so that kerning counts.
        const QPoint origin = label()->contentsRect().topLeft()
            + QPoint(metrics.horizontalAdvance(value.left(offset)), 0);
        return {label()->mapToGlobal(origin),
                QSize(metrics.horizontalAdvance(value.mid(offset, 1)), metrics.height())};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QString value = shown();
        const QFontMetrics metrics = label()->fontMetrics();
        const QPoint local = label()->mapFromGlobal(point) - label()->contentsRect().topLeft();
        if (local.x() < 0 || local.y() < 0 || local.y() >= metrics.height())
            return -1;
        // Finds the first character whose right edge lies beyond the point. With digits 7 pixels
        // wide, x = 15 fails against 7 and 14 and passes against 21, giving offset 2; x = 7
        // already belongs to offset 1.
        for (int offset = 0; offset < value.size(); ++offset) {
            if (local.x() < metrics.horizontalAdvance(value.left(offset + 1)))
                return offset;
        }
        return -1;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    // Read from the label on each call, so the answers follow its text without a copy to keep in
    // step.
    QString shown() const { return label()->text(); }
};

constexpr const char *showsValueProperty = "showsValue";

// Qt asks with the object's own class name first and then with those of its base classes, so a
// label of a derived class is taken when the name reaches QLabel. Returning null lets Qt go on to
// its other factories, which leaves unmarked labels with the usual interface.
QAccessibleInterface *valueDisplayFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (className != QLatin1String("QLabel") || !label
        || !label->property(showsValueProperty).toBool())
        return nullptr;
    return new ValueDisplayAccessible(label);
}

} // namespace

void markAsValueDisplay(QLabel *label)
{
    // A dynamic property, so a label that was never marked yields an invalid value, which the
    // factory reads as false.
    label->setProperty(showsValueProperty, true);
}

void installValueDisplayAccessibility()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(valueDisplayFactory);
}
