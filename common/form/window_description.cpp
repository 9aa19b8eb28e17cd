// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "window_description.h"

#include "accessibility.h"
#include "text_helpers.h"

#include <QPalette>

#include <algorithm>
#include <map>

namespace {

// Creates the look, place and order of a window's controls from its table of specs. Each control
// first gets its text from the setUpControl overload for its class, then place gives it name,
// geometry, colours and focus policy and records it. ControlBuilder depends on order: all rows are
// announced before showsValue is asked, a frame is placed before containerOf looks it up, and
// finish runs last, once every buddy can be found.
void applyColours(QWidget *widget, unsigned style)
{
    QPalette::ColorRole role = QPalette::NoRole;
    // Scroll bar colour wins when both colour bits are set; with neither, the widget keeps its own
    // palette.
    if (style & ControlStyle::scrollBarColour)
        role = QPalette::Midlight;
    else if (style & ControlStyle::buttonShadowColour)
        role = QPalette::Dark;
    if (role == QPalette::NoRole)
        return;
    QPalette palette = widget->palette();
    const QColor colour = palette.color(role);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::label && kind != ControlKind::frame;
}

} // namespace

void setUpControl(Label *label, const ControlSpec &spec, bool showsValue)
{
    if (showsValue)
        markAsValueDisplay(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered as
    // such.
    label->setTextFormat(Qt::PlainText);
    label->setText(utf8(spec.text));
}

void setUpControl(TextBox *box, const ControlSpec &spec, bool)
{
    box->setText(utf8(spec.text));
    box->setFrame(!(spec.style & ControlStyle::noBorder));
    box->setAlignment((spec.style & ControlStyle::alignRight) ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
}

void setUpControl(ComboBox *combo, const ControlSpec &spec, bool)
{
    combo->setText(utf8(spec.text));
    for (const ListEntry &entry : spec.entries)
        combo->addEntry(utf8(entry.text), entry.itemData);
}

void setUpControl(CommandButton *button, const ControlSpec &spec, bool)
{
    button->setText(utf8(spec.text));
}

void setUpControl(OptionButton *option, const ControlSpec &spec, bool)
{
    option->setText(utf8(spec.text));
}

void setUpControl(Frame *frame, const ControlSpec &spec, bool)
{
    frame->setTitle(utf8(spec.text));
}

void setUpControl(PictureBox *, const ControlSpec &, bool) { }

namespace detail {

ControlBuilder::ControlBuilder(QWidget *window)
    : window_(window)
{
    installValueDisplayAccessibility();
}

void ControlBuilder::announce(const ControlSpec &spec)
{
    if (!spec.buddy.empty())
        captioned_.push_back(spec.buddy);
}

// Searches only what has been placed so far and gives null otherwise. Index -1 means a control
// outside any array.
QWidget *ControlBuilder::find(std::string_view name, int index) const
{
    const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const auto &entry) {
        return entry.first->name == name && entry.first->index == index;
    });
    return found == placed_.end() ? nullptr : found->second;
}

QWidget *ControlBuilder::containerOf(const ControlSpec &spec) const
{
    return spec.container.empty() ? window_ : find(spec.container, -1);
}

// A label shows a value when another row captions it. That row may stand later in the table, hence
// the separate announcing pass.
bool ControlBuilder::showsValue(const ControlSpec &spec) const
{
    return spec.kind == ControlKind::label
        && std::find(captioned_.begin(), captioned_.end(), spec.name) != captioned_.end();
}

// Keeps the address of the spec, so the table must outlive the builder.
void ControlBuilder::place(const ControlSpec &spec, QWidget *control)
{
    control->setObjectName(utf8(spec.name));
    if (spec.index >= 0)
        control->setProperty("index", spec.index);
    // Each figure is cut to whole pixels by itself: left 100 and width 100 give 6 and 6, so the
    // right edge lies at 12, though 200 twips are 13.
    control->setGeometry(twips(spec.left), twips(spec.top), twips(spec.width), twips(spec.height));
    applyColours(control, spec.style);
    control->setFocusPolicy(takesFocus(spec.kind) ? Qt::StrongFocus : Qt::NoFocus);
    placed_.emplace_back(&spec, control);
}

QVector<QWidget *> ControlBuilder::finish()
{
    // The map sorts by tab index, so numbers held by labels and frames merely leave gaps. Two
    // controls with one index would lose the first; describesWindow rules that out.
    std::map<int, QWidget *> stopsByTabIndex;
    for (const auto &[spec, control] : placed_) {
        if (takesFocus(spec->kind))
            stopsByTabIndex[spec->tabIndex] = control;
        // Each label passes its caption on to the control it captions, also after
        // a handler has switched the caption.
        if (auto *label = qobject_cast<QLabel *>(control); label && !spec->buddy.empty())
            label->setBuddy(find(spec->buddy, -1));
    }
    for (const auto &[spec, control] : placed_) {
        if (spec->kind == ControlKind::label)
            control->lower();
    }
    // A label runs beneath the boxes that overlap it; its caption fits into the
    // part between them.
    for (const auto &[spec, control] : placed_) {
        auto *label = qobject_cast<Label *>(control);
        if (!label)
            continue;
        const QRect area = label->geometry();
        int left = area.left();
        // One past the last pixel, since QRect::right() is left + width - 1.
        int right = area.right() + 1;
        for (const auto &[otherSpec, other] : placed_) {
            // Geometries are relative to the parent, so only siblings can be compared.
            const QRect box = other->geometry();
            if (otherSpec->kind == ControlKind::label
                || other->parentWidget() != label->parentWidget() || !box.intersects(area))
                continue;
            // A label from 10 to 110 with boxes at 0 to 30 and 80 to 120 keeps 30 to 80, passed on
            // as 20 and 70.
            if (box.left() <= left)
                left = std::max(left, box.right() + 1);
            else
                right = std::min(right, box.left());
        }
        // A box over the whole label pushes left past right; the maximum then makes the part empty
        // instead of negative.
        label->setShownPart(left - area.left(), std::max(left, right) - area.left());
    }
    QVector<QWidget *> stops;
    for (const auto &[tabIndex, control] : stopsByTabIndex)
        stops.append(control);
    return stops;
}

} // namespace detail
