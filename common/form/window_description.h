// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// A window described as a table of controls, the way the two windows are drawn
// up: name, container, place and size in twips, tab index, caption or initial
// text, and where it applies the style, the control a label captions and the
// entries of a list.
//
// Each window has a plain struct of the controls its form reaches, beside its
// table. A row for such a control binds to its member (row<&Controls::txth>),
// and the control's class is the member's type, so a row and its member cannot
// disagree: a member whose type is no control class does not compile. A row for
// a control that nothing reaches names the control's class (row<Label>). A
// control array is a std::array member, bound one index a row
// (row<&Controls::Label1, 4>). describesWindow checks the table while it
// compiles: names, containers, captioned controls and tab indexes.
//
// buildControls creates the widgets from the table and fills the struct.
#pragma once

#include "controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QVector>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// An entry of a list and its item datum.
struct ListEntry {
    std::string_view text;
    int itemData = 0;
};

// Entries whose item datum is 0.
template<class... Text>
constexpr std::array<ListEntry, sizeof...(Text)> plainEntries(Text... texts)
{
    return {ListEntry{texts, 0}...};
}

// What a row says of its control. Texts are UTF-8.
struct ControlSpec {
    std::string_view name;
    int index = -1; // member of a control array, or -1
    ControlKind kind = ControlKind::label;
    std::string_view container; // empty: the window itself
    int left = 0, top = 0, width = 0, height = 0; // twips
    int tabIndex = 0;
    std::string_view text; // caption or initial text
    unsigned style = ControlStyle::none;
    // A label: the control it captions. Assistive technology names that control
    // by the label's caption as it stands at any moment (a combo box on Linux
    // through the label relation, since its name there is the text it shows).
    std::string_view buddy;
    std::span<const ListEntry> entries; // a combo box's list, filled when it is created
};

// For the rows of controls on the window itself.
inline constexpr std::string_view onWindow{};

struct WindowSettings {
    const char *name;
    const char *caption;
    int clientWidth, clientHeight; // twips
    bool sizable; // sizable with a minimise button; otherwise fixed, centred, no minimise
};

// The control classes, each with its kind; no other class can be a control.
template<class T>
constexpr std::optional<ControlKind> kindOf()
{
    if constexpr (std::is_same_v<T, Label>)
        return ControlKind::label;
    else if constexpr (std::is_same_v<T, TextBox>)
        return ControlKind::textBox;
    else if constexpr (std::is_same_v<T, ComboBox>)
        return ControlKind::comboBox;
    else if constexpr (std::is_same_v<T, CommandButton>)
        return ControlKind::commandButton;
    else if constexpr (std::is_same_v<T, OptionButton>)
        return ControlKind::optionButton;
    else if constexpr (std::is_same_v<T, Frame>)
        return ControlKind::frame;
    else if constexpr (std::is_same_v<T, PictureBox>)
        return ControlKind::pictureBox;
    else
        return std::nullopt;
}

template<class T>
concept Control = kindOf<T>()
.has_value();

// Gives a new control its caption or text, its style and its list. A label that
// shows a value is marked so before it gets its first text.
void setUpControl(Label *label, const ControlSpec &spec, bool showsValue);
void setUpControl(TextBox *box, const ControlSpec &spec, bool showsValue);
void setUpControl(ComboBox *combo, const ControlSpec &spec, bool showsValue);
void setUpControl(CommandButton *button, const ControlSpec &spec, bool showsValue);
void setUpControl(OptionButton *option, const ControlSpec &spec, bool showsValue);
void setUpControl(Frame *frame, const ControlSpec &spec, bool showsValue);
void setUpControl(PictureBox *picture, const ControlSpec &spec, bool showsValue);

template<Control T>
T *createControl(QWidget *container, const ControlSpec &spec, bool showsValue)
{
    auto *control = new T(container);
    setUpControl(control, spec, showsValue);
    return control;
}

// The row options, for both kinds of row: rowOf(...).captions("txth").styled(...).
template<class Row>
struct RowOptions {
    constexpr Row captions(std::string_view control) const
    {
        Row row = static_cast<const Row &>(*this);
        row.spec.buddy = control;
        return row;
    }
    constexpr Row styled(unsigned style) const
    {
        Row row = static_cast<const Row &>(*this);
        row.spec.style = style;
        return row;
    }
    constexpr Row listing(std::span<const ListEntry> entries) const
    {
        Row row = static_cast<const Row &>(*this);
        row.spec.entries = entries;
        return row;
    }
};

// A row of the table of a window whose controls struct is Controls.
template<class Controls>
struct ControlRow : RowOptions<ControlRow<Controls>> {
    using Create = QWidget *(*)(QWidget *container, const ControlSpec &spec, bool showsValue,
                                Controls &controls);

    ControlSpec spec;
    // Creates the control and, for a bound row, stores it in its member.
    Create create = nullptr;
};

// A row for a control that nothing reaches, of class T; it fits the table of
// any window.
template<Control T>
struct UnboundRow : RowOptions<UnboundRow<T>> {
    ControlSpec spec;

    template<class Controls>
    constexpr operator ControlRow<Controls>() const
    {
        return {{},
                spec,
                [](QWidget *container, const ControlSpec &s, bool showsValue,
                   Controls &) -> QWidget * { return createControl<T>(container, s, showsValue); }};
    }
};

namespace detail {

// What a member pointer binds to: the controls struct, the control class and,
// for a control array, its size.
template<class Member>
struct MemberOf;
template<class C, class T>
struct MemberOf<T * C::*> {
    using Controls = C;
    using Class = T;
    static constexpr std::size_t arraySize = 0;
};
template<class C, class T, std::size_t N>
struct MemberOf<std::array<T *, N> C::*> {
    using Controls = C;
    using Class = T;
    static constexpr std::size_t arraySize = N;
};

template<class T>
constexpr ControlSpec specOf(std::string_view name, int index, std::string_view container, int left,
                             int top, int width, int height, int tabIndex, std::string_view text)
{
    ControlSpec spec;
    spec.name = name;
    spec.index = index;
    spec.kind = *kindOf<T>();
    spec.container = container;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.tabIndex = tabIndex;
    spec.text = text;
    return spec;
}

} // namespace detail

// A pointer to a member of a controls struct that holds one control.
template<auto member>
concept BindsControl = detail::MemberOf<decltype(member)>::arraySize == 0
    && Control<typename detail::MemberOf<decltype(member)>::Class>;

// A pointer to a control array member of a controls struct, and an index
// within the array.
template<auto member, int index>
concept BindsArrayElement = index >= 0
    && std::size_t(index) < detail::MemberOf<decltype(member)>::arraySize
            &&Control<typename detail::MemberOf<decltype(member)>::Class>;

// A control bound to its member.
template<auto member, class M = detail::MemberOf<decltype(member)>>
requires BindsControl<member>
constexpr ControlRow<typename M::Controls> row(std::string_view name, std::string_view container,
                                               int left, int top, int width, int height,
                                               int tabIndex, std::string_view text = {})
{
    using C = typename M::Controls;
    using T = typename M::Class;
    return {
        {},
        detail::specOf<T>(name, -1, container, left, top, width, height, tabIndex, text),
        [](QWidget *parent, const ControlSpec &spec, bool showsValue, C &controls) -> QWidget * {
            T *control = createControl<T>(parent, spec, showsValue);
            controls.*member = control;
            return control;
        }};
}

// A member of a control array, bound to its place in the array.
template<auto member, int index, class M = detail::MemberOf<decltype(member)>>
requires BindsArrayElement<member, index>
constexpr ControlRow<typename M::Controls> row(std::string_view name, std::string_view container,
                                               int left, int top, int width, int height,
                                               int tabIndex, std::string_view text = {})
{
    using C = typename M::Controls;
    using T = typename M::Class;
    return {
        {},
        detail::specOf<T>(name, index, container, left, top, width, height, tabIndex, text),
        [](QWidget *parent, const ControlSpec &spec, bool showsValue, C &controls) -> QWidget * {
            T *control = createControl<T>(parent, spec, showsValue);
            (controls.*member)[std::size_t(index)] = control;
            return control;
        }};
}

// A control that nothing reaches.
template<Control T>
constexpr UnboundRow<T> row(std::string_view name, std::string_view container, int left, int top,
                            int width, int height, int tabIndex, std::string_view text = {})
{
    return {{}, detail::specOf<T>(name, -1, container, left, top, width, height, tabIndex, text)};
}

// True when the table describes a window: every control is named once (a
// control array once per index), a container is a frame described above the
// controls it holds, only labels caption and what they caption is another
// control of the table, only combo boxes have lists, and the tab
// indexes number the controls from 0 without a gap. Evaluated while the table
// compiles, a fault stops the build at the line that names it.
template<class Controls, std::size_t N>
consteval bool describesWindow(const std::array<ControlRow<Controls>, N> &rows)
{
    std::array<bool, N> tabIndexUsed{};
    for (std::size_t i = 0; i < N; ++i) {
        const ControlSpec &spec = rows[i].spec;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].spec.name == spec.name && rows[j].spec.index == spec.index)
                throw "a control is described twice";
        }
        if (!spec.container.empty()) {
            bool frameAbove = false;
            for (std::size_t j = 0; j < i; ++j) {
                frameAbove = frameAbove
                    || (rows[j].spec.name == spec.container
                        && rows[j].spec.kind == ControlKind::frame);
            }
            if (!frameAbove)
                throw "a container must be a frame described above the controls it holds";
        }
        if (!spec.buddy.empty()) {
            if (spec.kind != ControlKind::label)
                throw "only a label captions another control";
            bool captionsOne = false;
            for (std::size_t j = 0; j < N; ++j) {
                captionsOne = captionsOne
                    || (j != i && rows[j].spec.name == spec.buddy
                        && rows[j].spec.kind != ControlKind::frame);
            }
            if (!captionsOne)
                throw "a label captions another control of the table, not a frame";
        }
        if (!spec.entries.empty() && spec.kind != ControlKind::comboBox)
            throw "only a combo box has a list";
        if (spec.tabIndex < 0 || std::size_t(spec.tabIndex) >= N
            || tabIndexUsed[std::size_t(spec.tabIndex)])
            throw "the tab indexes number the controls from 0, each once";
        tabIndexUsed[std::size_t(spec.tabIndex)] = true;
    }
    return true;
}

namespace detail {

// The part of buildControls that does not depend on the controls struct.
class ControlBuilder
{
public:
    explicit ControlBuilder(QWidget *window);

    // First each row is announced, so that a label that shows a value is known
    // before it gets its first text; then each control is created and placed.
    void announce(const ControlSpec &spec);
    QWidget *containerOf(const ControlSpec &spec) const;
    bool showsValue(const ControlSpec &spec) const;
    void place(const ControlSpec &spec, QWidget *control);
    // Pairs the labels with what they caption, lays them beneath the other
    // controls, and gives the controls that take the focus in tab order.
    QVector<QWidget *> finish();

private:
    QWidget *find(std::string_view name, int index) const;

    QWidget *window_;
    std::vector<std::string_view> captioned_;
    std::vector<std::pair<const ControlSpec *, QWidget *>> placed_;
};

} // namespace detail

// Creates the controls on the window, in their containers, and stores each bound
// one in its member of `controls`. Gives the controls that can take the focus,
// in the order of their tab index.
template<class Controls>
QVector<QWidget *> buildControls(QWidget *window,
                                 std::span<const ControlRow<std::type_identity_t<Controls>>> rows,
                                 Controls &controls)
{
    detail::ControlBuilder builder(window);
    for (const ControlRow<Controls> &row : rows)
        builder.announce(row.spec);
    for (const ControlRow<Controls> &row : rows) {
        builder.place(row.spec,
                      row.create(builder.containerOf(row.spec), row.spec,
                                 builder.showsValue(row.spec), controls));
    }
    return builder.finish();
}
