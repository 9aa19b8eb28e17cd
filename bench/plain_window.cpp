// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "plain_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The container becomes the widget's Qt parent and so deletes it; the caller keeps no ownership.
QWidget *create(const ControlSpec &control, QWidget *container)
{
    const QString text = QString::fromUtf8(control.text.data(), qsizetype(control.text.size()));
    switch (control.kind) {
    case ControlKind::label:
        return new QLabel(text, container);
    case ControlKind::textBox:
        return new QLineEdit(text, container);
    case ControlKind::comboBox: {
        auto *combo = new QComboBox(container);
        // Must come before setEditText, which does nothing on a box without an edit field. The box
        // has no entries, so its text lives in that field alone.
        combo->setEditable(true);
        combo->setEditText(text);
        return combo;
    }
    case ControlKind::commandButton:
        return new QPushButton(text, container);
    case ControlKind::optionButton:
        return new QRadioButton(text, container);
    case ControlKind::frame:
        return new QGroupBox(text, container);
    case ControlKind::pictureBox:
        // A plain widget has nowhere to show a text, so the control's text is dropped here.
        return new QWidget(container);
    }
    return nullptr;
}

} // namespace

// Builds everything in one pass in list order, so a container must come before the controls inside
// it: byName knows just the widgets already built.
void buildPlainWindow(QWidget &window, const WindowSettings &settings,
                      const std::vector<ControlSpec> &controls)
{
    window.setWindowTitle(QString::fromUtf8(settings.caption));
    window.resize(twips(settings.clientWidth), twips(settings.clientHeight));
    QHash<QString, QWidget *> byName;
    for (const ControlSpec &control : controls) {
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        QWidget *parent = control.container.empty()
            ? &window
            : byName.value(
                QString::fromUtf8(control.container.data(), qsizetype(control.container.size())));
        QWidget *widget = create(control, parent);
        widget->setObjectName(name);
        // Qt counts the position from the parent's top-left corner, so a control in a frame is
        // placed relative to that frame.
        widget->setGeometry(twips(control.left), twips(control.top), twips(control.width),
                            twips(control.height));
        byName.insert(name, widget);
    }
}
