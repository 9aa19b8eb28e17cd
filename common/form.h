// The window of a form: built from its description, with the focus rules of
// FocusRules; the program's form class derives from it and adds the handlers.
#pragma once

#include "focus_rules.h"
#include "window_description.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <span>

class Form : public QWidget
{
    Q_OBJECT

public:
    // Ends the program at once; tests put a recorder in its place.
    using EndProgram = std::function<void()>;

    Form(const WindowSettings &window, std::span<const ControlRow> controls, EndProgram endProgram);

protected:
    const Controls &controls() const { return controls_; }
    FocusRules &focusRules() { return *focusRules_; }
    void endProgram() { endProgram_(); }

    void showEvent(QShowEvent *event) override;

private:
    Controls controls_;
    FocusRules *focusRules_;
    EndProgram endProgram_;
    bool shownBefore_ = false;
};

// Quits the application's event loop.
void quitApplication();

// Loads Qt's own Simplified-Chinese texts (context menus of the text boxes,
// the message box button), so that the toolkit speaks the programs' language.
// False when the translation is not installed; the texts then stay English.
bool installToolkitTranslation(QCoreApplication &application);
