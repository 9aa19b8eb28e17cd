// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The controls of both windows, each a thin layer over its Qt widget with the
// behaviour the forms rely on and Qt does not have built in. Each shows its
// caption or text whole where it can: narrowed to fit (fitting.h).
#pragma once

#include "fitting.h"
#include "line_field.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

// How a line of text shows while it does not have the focus: the text field
// of a text box and of a list. Without the focus it shows its text from its
// start, narrowed where it is wider than its room (fitting.h); where even the
// narrowest stretch does not fit, cut with an ellipsis, and the tool tip of
// the control it belongs to carries the whole text. A figure the program
// writes may come with shorter forms of its value (TextBox::setFigure): where
// the figure does not fit, the line shows the first of them that does, and its
// tool tip carries the figure, which stays its text (what a screen reader
// reads, what is copied). Its text's ink lies within the line also where the
// line is lower than the font's line height. With the focus it is an ordinary
// edit field in the natural font.
class WholeLine
{
public:
    // `line` draws the text; `owner` is the control the user sees (the line
    // itself, or its list).
    WholeLine(QWidget *line, QWidget *owner);

    // The width the text may take in a line of these contents (where the line
    // lays out its text) and still show whole.
    static qreal innerWidth(const QRect &contents);
    bool wouldShowWhole(const QString &text, const QRect &contents) const;
    const TextFit &fit() const { return fitting_.fit(); }
    QString shownText(const QRect &contents) const;
    const QString &form() const { return form_; }
    const QStringList &shorterForms() const { return forms_; }
    // Each tells whether it changed anything.
    bool setNote(const QString &note);
    bool setShorterForms(const QStringList &forms);

    // Fits the font to the text as it shows now.
    void refit(const QString &text, const QRect &contents, bool focused);
    // Draws the text as it shows without the focus, the line's panel drawn
    // and the painter clipped to the contents.
    void paint(QPainter &painter, const QRect &contents, Qt::Alignment alignment) const;

private:
    QWidget *line_;
    QWidget *owner_;
    FontFitting fitting_;
    QStringList forms_;
    QString form_;
    QString note_;
};

// The text field of a list: Qt's line edit (which a combo box requires, and
// which keeps to 32,767 characters), whole without the focus (WholeLine).
class TextLine : public QLineEdit
{
    Q_OBJECT

public:
    // `owner` is the list the line belongs to.
    explicit TextLine(QWidget *parent, QWidget *owner);

    qreal innerWidth() const { return WholeLine::innerWidth(contents()); }
    bool wouldShowWhole(const QString &text) const
    {
        return whole_.wouldShowWhole(text, contents());
    }
    // How the line shows its text now, and the text as it draws it.
    const TextFit &fit() const { return whole_.fit(); }
    QString shownText() const { return whole_.shownText(contents()); }
    const QString &form() const { return whole_.form(); }
    const QStringList &shorterForms() const { return whole_.shorterForms(); }
    // A note on how the program takes the text (empty for none): the tool tip
    // of the list says it, after the whole text where that does not show, and
    // so does its accessible description.
    void setNote(const QString &note);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect contents() const;
    void refit();

    WholeLine whole_;
};

// A single-line text box: an edit field that keeps its text whole however
// long it is (line_field.h), whole without the focus (WholeLine). Its context
// menu is the standard one of a line edit, then the window's own actions.
class TextBox : public LineField
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // Shows the text from its start.
    void setText(const QString &text);
    // Shows a figure the program writes from its start, or where it does not
    // fit, the first of its shorter forms that does (text_helpers.h); typing
    // into the box, or a text set, drops the forms.
    void setFigure(const QString &figure, const QStringList &shorter);

    qreal innerWidth() const { return WholeLine::innerWidth(contentsArea()); }
    bool wouldShowWhole(const QString &text) const
    {
        return whole_.wouldShowWhole(text, contentsArea());
    }
    const TextFit &fit() const { return whole_.fit(); }
    QString shownText() const { return whole_.shownText(contentsArea()); }
    const QString &form() const { return whole_.form(); }
    const QStringList &shorterForms() const { return whole_.shorterForms(); }
    // A note on how the program takes the text, as TextLine::setNote.
    void setNote(const QString &note);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void refit();
    void setShorterForms(const QStringList &forms);

    WholeLine whole_;
};

// A label. Its caption is narrowed where it is wider than the part of the label
// that shows (a box laid over the label by design hides the rest), and where
// even that does not fit, cut with an ellipsis, the whole in its tool tip.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The part that shows, from `left` to `right` in the label's coordinates.
    void setShownPart(int left, int right);

    const TextFit &fit() const { return fitting_.fit(); }
    // The caption as the label draws it.
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refit();

    FontFitting fitting_;
};

// A frame round a group of controls, its caption at its top left. Its border
// runs through the middle of the caption's line, so that the controls of the
// frame's first row lie clear of it; the caption is narrowed where it is wider
// than the frame.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);

    // Where the caption is drawn and the font it is drawn in.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QString captionFittedTo_;
    mutable int captionStretch_ = 100;
};

// A drop-down combo box with an editable text field.
//
// - The selected entry (listIndex) is -1 as soon as the user types over the
//   text, and when code sets a text that is no entry.
// - Click (click()) is raised when an entry is picked by mouse, by Up/Down or by
//   the wheel while the box has the focus (the wheel steps as Up/Down do), and
//   when code sets listIndex.
// - Change (change()) is raised when the user edits the text.
// - No inline completion, no inserted entries; Enter and leaving the box pick
//   nothing; the wheel over a box without the focus changes nothing.
// - Its text field is a TextLine: whole, from its start, without the focus.
// - Its context menu, also over its text, is the standard one of its text
//   field, then the window's own actions.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    void addEntry(const QString &text, int itemData);
    int itemDataAt(int index) const;

    int listIndex() const { return listIndex_; }
    // Selects the entry (or none, for -1, clearing the text); a valid index
    // raises click() at once.
    void setListIndex(int index);

    QString text() const;
    // Shows the text; selects the entry of that text, if there is one, without
    // raising click().
    void setText(const QString &text);

    void showPopup() override;

    TextLine *textLine() const { return line_; }
    // A note on how the program takes the text (TextLine::setNote).
    void setNote(const QString &note) { line_->setNote(note); }

signals:
    void click();
    void change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pick(int index);

    TextLine *line_;
    int listIndex_ = -1;
};

// An option button: one of an exclusive group within its container. It becomes
// selected when it receives the focus while not selected; click() is raised
// whenever it becomes selected (mouse, arrow keys, focus or code). It leaves
// the arrow keys to its window, which knows the group's order.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget *parent = nullptr);

    // The option gets the focus: from its focus-in, and from the focus rules
    // when they give it the focus before the window is active, which delivers
    // the focus-in only later.
    void focusArrives();

signals:
    void click();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    FontFitting fitting_;
};

// A command button: Enter or Space on it while it has the focus presses it.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FontFitting fitting_;
};

// A picture box: shows its image from the top-left corner at the image's own
// size in device pixels, neither scaled nor tiled, clipped to the box; where
// the box is larger in device pixels than the image, the image is enlarged just
// enough to cover it. It can
// take the focus but shows no focus mark and ignores keys.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
};
