// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The title block's dialog, "计算书信息…", opened from the window's entry and
// from the print preview's tool bar: what the user types there goes into every
// sheet the window makes after it; a dialog cancelled changes nothing. Run also
// where there are no fonts at all, where the preview still opens.

#include "sheet_actions.h"
#include "sheet_info_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <optional>

namespace {

CalculationSheet sheet(const QString &title)
{
    CalculationSheet made{
        title, QStringLiteral("Check"), QDateTime(QDate(2026, 1, 2), QTime(3, 4)), {}, {}};
    made.sections << SheetSection{QString::fromUtf8("输入"),
                                  {{QString::fromUtf8("基础宽度 b"), QStringLiteral("6 m"), {}}}};
    return made;
}

// Once the dialog is open: what `use` does with it. What it found is kept.
struct DialogUse {
    QStringList shown; // the fields' texts when it opened, in the order of the block
};

void whenTheDialogOpens(DialogUse &use, std::function<void(SheetInfoDialog *)> act)
{
    QTimer::singleShot(0, [&use, act] {
        SheetInfoDialog *dialog = nullptr;
        QTRY_VERIFY(dialog = qobject_cast<SheetInfoDialog *>(QApplication::activeModalWidget()));
        for (const char *name :
             {"projectName", "projectNumber", "part", "computedBy", "computedDate", "checkedBy",
              "checkedDate", "reviewedBy", "reviewedDate"}) {
            auto *field = dialog->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY(field);
            use.shown << field->text();
        }
        act(dialog);
    });
}

// Types over the named field's text: ASCII by key, Chinese as an input method
// commits it.
void typeInto(SheetInfoDialog *dialog, const char *name, const QString &text)
{
    auto *field = dialog->findChild<QLineEdit *>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

} // namespace

class SheetInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void typedGoesIntoEverySheetAfter();
    void previewToolBarShowsTheSheetAgain();
    void fieldTakesWhatTheSheetPrints();

private:
    std::optional<QWidget> window_;
    std::optional<SheetActions> actions_;
    QString title_ = QString::fromUtf8("第一份计算书");
};

void SheetInfoTest::init()
{
    actions_.reset();
    window_.emplace();
    actions_.emplace(&*window_, [this] { return std::optional<CalculationSheet>(sheet(title_)); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*window_));
}

// Typed and accepted with Enter: in the copied sheet, and in a later one; the
// dialog opens again with it; changed and cancelled with Escape, the sheet
// keeps what was accepted.
void SheetInfoTest::typedGoesIntoEverySheetAfter()
{
    DialogUse first;
    whenTheDialogOpens(first, [](SheetInfoDialog *dialog) {
        typeInto(dialog, "projectName", QString::fromUtf8("某住宅楼"));
        typeInto(dialog, "part", QString::fromUtf8("JC-1 基础"));
        typeInto(dialog, "computedBy", QString::fromUtf8("张三"));
        typeInto(dialog, "reviewedDate", QStringLiteral("2026-12-21"));
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("part")), Qt::Key_Return);
    });
    actions_->infoAction()->trigger();
    QCOMPARE(first.shown, QStringList(9, QString()));

    const QStringList lines{QString::fromUtf8("工程名称：某住宅楼"),
                            QString::fromUtf8("工程编号：") + QString(40, QLatin1Char('_')),
                            QString::fromUtf8("计算部位：JC-1 基础"),
                            QString::fromUtf8("计算：张三              日期：______________"),
                            QString::fromUtf8("校对：________________  日期：______________"),
                            QString::fromUtf8("审核：________________  日期：2026-12-21")};
    const auto titleBlockCopied
        = [] { return QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).mid(2, 6); };
    actions_->copyAction()->trigger();
    QCOMPARE(titleBlockCopied(), lines);
    title_ = QString::fromUtf8("第二份计算书");
    actions_->copyAction()->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(title_));
    QCOMPARE(titleBlockCopied(), lines);

    DialogUse second;
    whenTheDialogOpens(second, [](SheetInfoDialog *dialog) {
        typeInto(dialog, "projectName", QString::fromUtf8("别的工程"));
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("part")), Qt::Key_Escape);
    });
    actions_->infoAction()->trigger();
    QCOMPARE(second.shown,
             (QStringList{QString::fromUtf8("某住宅楼"), QString(), QString::fromUtf8("JC-1 基础"),
                          QString::fromUtf8("张三"), QString(), QString(), QString(), QString(),
                          QStringLiteral("2026-12-21")}));
    actions_->copyAction()->trigger();
    QCOMPARE(titleBlockCopied(), lines);
}

// The preview's tool bar has "计算书信息…" in view; the block accepted there
// draws the preview again and goes into the sheets after it.
void SheetInfoTest::previewToolBarShowsTheSheetAgain()
{
    int drawnAgain = -1;
    bool inView = false;
    DialogUse edited;
    QTimer::singleShot(0, this, [&] {
        QPrintPreviewDialog *preview = nullptr;
        QTRY_VERIFY(preview
                    = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
        auto *tools = preview->findChild<QToolBar *>();
        QVERIFY(tools);
        QAction *info = nullptr;
        for (QAction *action : tools->actions())
            info = action->text() == QString::fromUtf8("计算书信息…") ? action : info;
        QVERIFY(info);
        const QWidget *tool = tools->widgetForAction(info);
        inView = tool && tool->isVisible();
        QSignalSpy drawn(preview, &QPrintPreviewDialog::paintRequested);
        whenTheDialogOpens(edited, [](SheetInfoDialog *dialog) {
            typeInto(dialog, "projectNumber", QStringLiteral("2026-017"));
            QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("part")), Qt::Key_Return);
        });
        info->trigger();
        drawnAgain = int(drawn.count());
        preview->close();
    });
    actions_->printAction()->trigger();
    // Where there are no fonts, the tool bar has no widths to lay out by.
    QVERIFY(inView || QFontDatabase::families().isEmpty());
    QCOMPARE(edited.shown, QStringList(9, QString()));
    QCOMPARE(drawnAgain, 1);
    actions_->copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(3),
             QString::fromUtf8("工程编号：2026-017"));
}

// A project's name pasted longer than the sheet quotes: the field keeps what
// the sheet prints, and the sheet prints it whole, with no "…".
void SheetInfoTest::fieldTakesWhatTheSheetPrints()
{
    const QString name
        = QString::fromUtf8("某商业综合体地下室顶板施工阶段验算（施工荷载按5kPa计）附加说明");
    QString kept;
    DialogUse use;
    whenTheDialogOpens(use, [&name, &kept](SheetInfoDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("projectName"));
        QGuiApplication::clipboard()->setText(name);
        field->setFocus();
        QTest::keySequence(field, QKeySequence::Paste);
        kept = field->text();
        QTest::keyClick(field, Qt::Key_Return);
    });
    actions_->infoAction()->trigger();
    QCOMPARE(kept, name.left(quotedLength));
    actions_->copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).at(2),
             QString::fromUtf8("工程名称：") + kept);
}

QTEST_MAIN(SheetInfoTest)
#include "test_sheet_info.moc"
