// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The window of a form: its settings, its controls created from the window's
// description, and the focus rules of FocusRules. The program's form class
// derives from Form and from the window's controls struct, so that its handlers
// name each control by its own name; its constructor creates the controls.
//
// The window's own actions (QWidget::addAction) are its context menu, which a
// right click on a free place, a label or a frame opens, as do the Menu key and
// Shift+F10 on a control without a menu of its own; the boxes list them after
// their standard entries.
#pragma once

#include "focus_rules.h"
#include "window_description.h"

#include <QWidget>

#include <functional>
#include <span>
#include <type_traits>

class Form : public QWidget
{
    Q_OBJECT

public:
    // Ends the program at once; tests put a recorder in its place.
    using EndProgram = std::function<void()>;

    Form(const WindowSettings &window, EndProgram endProgram);

protected:
    // Creates the window's controls, each bound one stored in its member of
    // `controls`, and the focus rules over those that take the focus.
    template<class Controls>
    void createControls(std::span<const ControlRow<std::type_identity_t<Controls>>> rows,
                        Controls &controls)
    {
        createFocusRules(buildControls(this, rows, controls));
    }

    FocusRules &focusRules() { return *focusRules_; }
    void endProgram() { endProgram_(); }

    void showEvent(QShowEvent *event) override;
    // Neither window maximises, nor fills the screen: a window manager that
    // offers it whatever the window asks (openbox maximises a sizable window
    // on a double click on its title bar) gets the window back at its size.
    // The browser's page, which Qt fills with the window, keeps it so.
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFocusRules(QVector<QWidget *> tabStops);

    FocusRules *focusRules_ = nullptr;
    EndProgram endProgram_;
    bool shownBefore_ = false;
    // When the window system last asked for a context menu from the keyboard.
    ulong keyboardMenuTime_ = 0;
};

// Ends the program: on the desktop it quits the application's event loop
// (quit_desktop.cpp); in the browser, where Qt's event loop cannot end, it
// closes the windows, and the page says that the program has ended
// (quit_web.cpp).
void quitApplication();
