#include "form_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWindow>

void clickThroughWindow(QWidget *form, QWidget *target, QPoint at)
{
    const QPoint local = at.isNull() ? target->rect().center() : at;
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, target->mapTo(form, local));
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
        QTest::keyClicks(box, text);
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
