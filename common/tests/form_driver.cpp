// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "form_driver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>

void clickThroughWindow(QWidget *form, QWidget *target, QPoint at)
{
    const QPoint local = at.isNull() ? target->rect().center() : at;
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, target->mapTo(form, local));
}

void typeKeys(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, length);
        i += length;
        const QChar c = key.at(0);
        if (length == 1 && c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, key, Qt::NoModifier);
    }
}

void showComposition(QWidget *target, const QString &preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(target, &event);
}

void commitComposition(QWidget *target, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

namespace {

// Waits for the window to become active, without qWaitForWindowActive's wait
// for a window that stays at the position (0, 0).
bool waitForActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return window->isActiveWindow(); }, stateTimeout);
}

} // namespace

bool clickListEntry(QAbstractItemView *list, int row)
{
    const QModelIndex entry = list->model()->index(row, 0);
    QWidget *popup = list->window();
    const QPoint at = list->viewport()->mapTo(popup, list->visualRect(entry).center());
    // The list takes a release for the end of the click that opened it until
    // the pointer has moved away from that click (or the double-click time has
    // passed): the move onto the entry, as a user's hand makes it, ends that,
    // whatever the time.
    QTest::mouseMove(popup->windowHandle(), at);
    if (!QTest::qWaitFor([&] { return list->currentIndex() == entry; }, stateTimeout))
        return false;
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, stateTimeout);
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *modal)> answer)
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll_.stop();
        answered_ = true;
        answer(modal);
    });
    poll_.start();
}

void FormDriver::waitUntilActive() const
{
    if (form_)
        waitForActive(form_);
}

void FormDriver::clickListArrow(ComboBox *box) const
{
    click(box, QPoint(box->width() - 4, box->height() / 2));
}

void FormDriver::click(QWidget *target, QPoint at) const
{
    waitUntilActive();
    clickThroughWindow(form_, target, at);
}

bool FormDriver::type(QWidget *box, const QString &text) const
{
    click(box);
    if (QApplication::focusWidget() != box)
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        typeKeys(box, text);
    return true;
}

bool FormDriver::compose(QWidget *box, const QString &text) const
{
    click(box);
    if (QApplication::focusWidget() != box)
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    showComposition(box, text);
    commitComposition(box, text);
    return true;
}

bool FormDriver::pickByMouse(ComboBox *box, int index) const
{
    clickListArrow(box);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, stateTimeout))
        return false;
    return clickListEntry(list, index);
}

void FormDriver::pickByKeyboard(ComboBox *box, int index) const
{
    click(box);
    box->setText(QString());
    for (int i = 0; i <= index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

void FormDriver::tab() const
{
    waitUntilActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void FormDriver::backtab() const
{
    waitUntilActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
}

namespace {

qreal widthOf(const QWidget *control, const QString &text)
{
    return QFontMetricsF(control->font()).horizontalAdvance(text);
}

// The part of a label, in its parent's coordinates, that the other controls
// beside it leave uncovered: labels lie beneath them.
std::pair<int, int> uncoveredSpan(const QLabel *label)
{
    const QRect area = label->geometry();
    int left = area.left();
    int right = area.right() + 1;
    for (const QWidget *other :
         label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const QLabel *>(other) || !other->geometry().intersects(area))
            continue;
        if (other->x() <= left)
            left = std::max(left, other->geometry().right() + 1);
        else
            right = std::min(right, other->x());
    }
    return {left, right};
}

QString fault(const QWidget *control, const QString &text, qreal width, qreal room)
{
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(control->objectName(), text)
        .arg(width, 0, 'f', 2)
        .arg(room, 0, 'f', 2);
}

} // namespace

namespace {

QSizeF lineRoom(const QWidget *edit, bool frame, const QMargins &textMargins)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth
        = frame ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(textMargins);
    return QSizeF(contents.size()) - QSizeF(4, 2);
}

} // namespace

QSizeF lineEditRoom(const QLineEdit *edit)
{
    return lineRoom(edit, edit->hasFrame(), edit->textMargins());
}

QSizeF lineEditRoom(const LineField *field)
{
    return lineRoom(field, field->hasFrame(), {});
}

bool platformHasFonts()
{
    return !QFontDatabase::families().isEmpty();
}

QStringList textsNotShownWhole(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *box = qobject_cast<TextBox *>(control)) {
            const qreal width = widthOf(box, box->text());
            // One pixel of the room is the cursor's.
            const qreal room = lineEditRoom(box).width() - 1;
            if (!box->hasFocus() && width > room)
                faults << fault(box, box->text(), width, room);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            const auto [left, right] = uncoveredSpan(label);
            const qreal start = label->x() + label->contentsRect().left();
            const qreal width = widthOf(label, label->text());
            if (start < left || start + width > right)
                faults << fault(label, label->text(), width, right - start);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool isOption = qobject_cast<QRadioButton *>(button);
            const qreal room = button->style()
                                   ->subElementRect(isOption ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_PushButtonContents,
                                                    &option, button)
                                   .width();
            const qreal width = widthOf(button, button->text());
            if (width > room)
                faults << fault(button, button->text(), width, room);
        } else if (auto *frame = qobject_cast<Frame *>(control)) {
            const QRect caption = frame->captionRect();
            const qreal width
                = QFontMetricsF(frame->captionFont()).horizontalAdvance(frame->title());
            if (caption.left() < 0 || caption.left() + width > frame->width())
                faults << fault(frame, frame->title(), width, frame->width() - caption.left());
        }
    }
    return faults;
}

namespace {

// The whole text (`whole`) in the control's tool tip (its first line: a note
// may follow) and accessible value; why not, else empty.
QString wholeNotKept(const QWidget *owner, const QString &whole)
{
    const QString tip = owner->toolTip();
    if (tip != whole && !tip.startsWith(whole + QLatin1Char('\n')))
        return QStringLiteral("tool tip \"%1\"").arg(owner->toolTip());
    if (qobject_cast<const QLabel *>(owner))
        return {};
    const QAccessibleInterface *accessible
        = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(owner));
    const QString value = accessible ? accessible->text(QAccessible::Value) : QString();
    if (value != whole)
        return QStringLiteral("accessible value \"%1\"").arg(value);
    return {};
}

// Why a text wider than its room is not marked as cut; empty when it is. The
// text is drawn in the font of `drawn`; `owner` is the control the user sees,
// which carries the tool tip and the accessible value (a list for its field):
// the whole text, `whole` (the figure of which `text` is a shorter form).
QString unmarked(const QWidget *drawn, const QWidget *owner, const TextFit &fit,
                 const QString &shown, const QString &text, const QString &whole, qreal room)
{
    const QChar ellipsis(0x2026);
    if (fit.whole)
        return QStringLiteral("not cut");
    if (drawn->font().stretch() != narrowestStretch)
        return QStringLiteral("stretch %1").arg(drawn->font().stretch());
    if (!shown.endsWith(ellipsis) || !text.startsWith(shown.chopped(1)))
        return QStringLiteral("drawn as \"%1\"").arg(shown);
    if (widthOf(drawn, shown) > room)
        return QStringLiteral("its start too wide");
    return wholeNotKept(owner, whole);
}

} // namespace

QStringList textsNeitherWholeNorMarked(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")) || !control->isVisible()
            || control->hasFocus())
            continue;
        const auto check = [&](const QWidget *drawn, const TextFit &fit, const QString &shown,
                               const QString &text, const QString &whole, qreal room) {
            const qreal width = widthOf(drawn, text);
            if (width <= room)
                return;
            const QString why = unmarked(drawn, control, fit, shown, text, whole, room);
            if (!why.isEmpty())
                faults << fault(control, text, width, room) + QStringLiteral(", ") + why;
        };
        // A line showing a shorter form of its figure keeps the figure itself
        // in its tool tip and accessible value.
        const auto checkLine = [&](const auto *line) {
            if (line->form() != line->text()) {
                const QString why = wholeNotKept(control, line->text());
                if (!why.isEmpty())
                    faults << control->objectName() + QStringLiteral(" \"") + line->form()
                            + QStringLiteral("\" for \"") + line->text() + QStringLiteral("\", ")
                            + why;
            }
            check(line, line->fit(), line->shownText(), line->form(), line->text(),
                  lineEditRoom(line).width() - 1);
        };
        if (auto *box = qobject_cast<TextBox *>(control)) {
            checkLine(box);
        } else if (auto *line = qobject_cast<TextLine *>(control)) {
            checkLine(line);
        } else if (auto *list = qobject_cast<ComboBox *>(control)) {
            checkLine(list->textLine());
        } else if (auto *label = qobject_cast<Label *>(control)) {
            const auto [left, right] = uncoveredSpan(label);
            const qreal start = label->x() + label->contentsRect().left();
            if (start < left)
                faults << fault(label, label->text(), 0, right - start)
                        + QStringLiteral(", covered");
            else
                check(label, label->fit(), label->shownText(), label->text(), label->text(),
                      right - start);
        }
    }
    return faults;
}

QStringList controlsAcrossFrameBorders(QWidget *window)
{
    QStringList crossing;
    for (Frame *frame : window->findChildren<Frame *>()) {
        const int border = frame->captionRect().height() / 2;
        // The border's lines lie on the frame's outer rectangle from that line down.
        const QRect inside = frame->rect().adjusted(2, border + 2, -2, -2);
        for (QWidget *control :
             frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!inside.contains(control->geometry()))
                crossing << control->objectName() + QStringLiteral(" in ") + frame->objectName();
        }
    }
    return crossing;
}

std::optional<MenuShown> readContextMenu(const std::function<void()> &open,
                                         const QList<Qt::Key> &keys)
{
    std::optional<MenuShown> shown;
    // The menu runs its own event loop: it is read, and given the keys, from a
    // timer that fires while it is open.
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        reader.stop();
        MenuShown seen;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
        const QList<QAction *> actions = menu->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            seen.entries << (actions.at(i)->isSeparator() ? QString() : actions.at(i)->text());
            seen.enabled << actions.at(i)->isEnabled();
            QAccessibleInterface *entry = accessible ? accessible->child(int(i)) : nullptr;
            seen.accessibleNames << (entry ? entry->text(QAccessible::Name) : QString());
        }
        shown = seen;
        for (const Qt::Key key : keys)
            QTest::keyClick(menu, key);
    });
    QWidget *active = QApplication::activeWindow();
    reader.start();
    open();
    // A menu that did not close by the keys is closed here.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // The window system gives the activation back when the menu closes; where
    // the menu's own activation came in after it closed, the activation stays
    // with the closed menu. The window asks for it again, as a window manager
    // gives it back, and the menu is done once the window has it.
    if (active) {
        active->activateWindow();
        waitForActive(active);
    }
    return shown;
}
