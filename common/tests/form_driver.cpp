#include "form_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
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

void FormDriver::clickListArrow(ComboBox *box) const
{
    click(box, QPoint(box->width() - 4, box->height() / 2));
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
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    // A release within the double-click time after the list opened counts as
    // the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
    return QTest::qWaitFor([list] { return !list->isVisible(); });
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void FormDriver::backtab() const
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
}
