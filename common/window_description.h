// A window described as a table of controls, the way the two windows are drawn
// up: kind, container, place and size in twips, tab index, caption or initial
// text. buildControls creates the Qt widgets from the table.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include <span>

class FocusRules;

// 15 twips are one device-independent pixel; Qt scales those for high-DPI screens.
constexpr int twips(int value)
{
    return value / 15;
}

enum class ControlKind { label, textBox, comboBox, commandButton, optionButton, frame, pictureBox };

namespace ControlStyle {
enum : unsigned {
    none = 0,
    noBorder = 1u << 0,
    alignRight = 1u << 1,
    scrollBarColour = 1u << 2, // background of the system colour of scroll bars
    buttonShadowColour = 1u << 3, // background of the system colour of button shadows
};
}

struct ControlRow {
    const char *name;
    int index; // member of a control array, or -1
    ControlKind kind;
    const char *container; // nullptr: the window itself
    int left, top, width, height; // twips
    int tabIndex;
    const char *text; // caption or initial text, UTF-8
    unsigned style = ControlStyle::none;
    // A label: the control it captions. Assistive technology names that control
    // by the label's caption as it stands at any moment (a combo box on Linux
    // through the label relation, since its name there is the text it shows).
    const char *buddy = nullptr;
};

struct WindowSettings {
    const char *name;
    const char *caption;
    int clientWidth, clientHeight; // twips
    bool sizable; // sizable with a minimise button; otherwise fixed, centred, no minimise
};

// The controls of one window, by name (and index for control arrays), and the
// controls that can take the focus, in the order of their tab index.
class Controls
{
public:
    QWidget *widget(const QString &name, int index = -1) const;

    template<class T>
    T *get(const char *name, int index = -1) const
    {
        return static_cast<T *>(widget(QString::fromUtf8(name), index));
    }

    QVector<QWidget *> tabStops;

private:
    friend Controls buildControls(QWidget *window, std::span<const ControlRow> rows);
    QHash<QString, QWidget *> byName_;
};

// Creates the controls on the window, in their containers; labels lie beneath
// the other controls of their container and are paired with the controls they
// caption.
Controls buildControls(QWidget *window, std::span<const ControlRow> rows);
