/*
 * Turns a table of control rows into Qt widgets and files them by name and index for later lookup.
 * buildControls first collects the names that labels caption, then creates, places and registers
 * one widget per row, and finally links the labels and lists the tab stops. A container is looked
 * up among the widgets already registered, so its row must come before the rows inside it. A
 * caption may point to a later row, because the links are made once the widgets exist.
 */
#include "window_description.h"

#include "accessibility.h"
#include "controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <map>
#include <set>
#include <string_view>

namespace {

// Registration and lookup both build their keys here, so they agree: "opt" with index 2 is filed
// as "opt(2)", with -1 as plain "opt".
QString key(const QString &name, int index)
{
    return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A label that another label captions shows a value.
QWidget *create(const ControlRow &row, QWidget *container, bool captioned)
{
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
    case ControlKind::label: {
        auto *label = new QLabel(container);
        if (captioned)
            markAsValueDisplay(label);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // By default a QLabel guesses the format, and a caption that looks like markup would be
        // rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        return label;
    }
    case ControlKind::textBox: {
        auto *box = new TextBox(text, container);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setFrame(!(row.style & ControlStyle::noBorder));
        box->setAlignment((row.style & ControlStyle::alignRight)
                              ? Qt::AlignRight | Qt::AlignVCenter
                              : Qt::AlignLeft | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::comboBox: {
        auto *combo = new ComboBox(container);
        combo->setText(text);
        return combo;
    }
    case ControlKind::commandButton:
        return new CommandButton(text, container);
    case ControlKind::optionButton: {
        auto *option = new OptionButton(container);
        option->setText(text);
        return option;
    }
    case ControlKind::frame:
        return new QGroupBox(text, container);
    case ControlKind::pictureBox:
        return new PictureBox(container);
    }
    // Reached only by a kind without a case above. buildControls uses the result unchecked, so a
    // new ControlKind needs its own case.
    return nullptr;
}

void applyColours(QWidget *widget, unsigned style)
{
    QPalette::ColorRole role = QPalette::NoRole;
    if (style & ControlStyle::scrollBarColour)
        role = QPalette::Midlight;
    else if (style & ControlStyle::buttonShadowColour)
        role = QPalette::Dark;
    if (role == QPalette::NoRole)
        return;
    QPalette palette = widget->palette();
    const QColor colour = palette.color(role);
    palette.setColor(QPalette::Base, colour);
    // Entry fields paint their background from Base and plain widgets from Window, so both roles
    // get the colour.
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::label && kind != ControlKind::frame;
}

} // namespace

QWidget *Controls::widget(const QString &name, int index) const
{
    QWidget *found = byName_.value(key(name, index));
    // An unknown name stops a debug build here; with assertions off the caller gets nullptr.
    Q_ASSERT_X(found, "Controls::widget", qPrintable(key(name, index)));
    return found;
}

Controls buildControls(QWidget *window, std::span<const ControlRow> rows)
{
    installValueDisplayAccessibility();

    Controls controls;
    // The map sorts the stops by tab index. A second focusable row with the same index would
    // replace the first, so each needs its own.
    std::map<int, QWidget *> stopsByTabIndex;
    QVector<QLabel *> labels;
    // The controls that a label captions, known before any of them is created.
    std::set<std::string_view> captioned;
    for (const ControlRow &row : rows) {
        if (row.buddy)
            captioned.insert(row.buddy);
    }

    for (const ControlRow &row : rows) {
        QWidget *container
            = row.container ? controls.widget(QString::fromUtf8(row.container)) : window;
        QWidget *widget = create(row, container, captioned.contains(row.name));
        const QString name = QString::fromUtf8(row.name);
        widget->setObjectName(name);
        if (row.index >= 0)
            widget->setProperty("index", row.index);
        // The division by 15 drops the remainder: 1000 twips become 66 pixels. Positions count
        // from the container's corner, not the window's.
        widget->setGeometry(twips(row.left), twips(row.top), twips(row.width), twips(row.height));
        applyColours(widget, row.style);
        if (takesFocus(row.kind)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            stopsByTabIndex[row.tabIndex] = widget;
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            labels.append(label);
        controls.byName_.insert(key(name, row.index), widget);
    }

    // Each label passes its caption on to the control it captions, also after
    // a handler has switched the caption.
    for (const ControlRow &row : rows) {
        if (row.buddy) {
            // The buddy is looked up without an index, so it must be a control whose index is -1.
            // The cast to QLabel is unchecked, so only label rows may name a buddy.
            controls.get<QLabel>(row.name, row.index)
                ->setBuddy(controls.widget(QString::fromUtf8(row.buddy)));
        }
    }
    for (QLabel *label : labels)
        label->lower();
    for (const auto &[tabIndex, widget] : stopsByTabIndex)
        controls.tabStops.append(widget);
    return controls;
}
