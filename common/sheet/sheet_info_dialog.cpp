// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "sheet_info_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Lays out nine line edits in a grid, filled from the block given, and reads them back into a new
// block. The two halves agree only through the index into fields_: 0 to 2 are the project's texts,
// then come a name and a date for each signature. The caller's block is never changed; whoever
// opened the dialog calls titleBlock() after it is accepted.
SheetInfoDialog::SheetInfoDialog(const SheetTitleBlock &block, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("计算书信息"));
    auto *grid = new QGridLayout;
    const auto field = [this, grid](size_t index, const char *name, const QString &text, int row,
                                    int column, const char *label) {
        auto *edit = new QLineEdit(text);
        // The sheet quotes at most quotedLength characters of a typed text: the
        // field takes no more, so that what the dialog holds is what prints.
        edit->setMaxLength(quotedLength);
        edit->setObjectName(QLatin1String(name));
        auto *caption = new QLabel(QString::fromUtf8(label));
        caption->setBuddy(edit);
        grid->addWidget(caption, row, column);
        // The grid has four columns: label, text, label, date. The first three rows have no date,
        // so their edit spans columns 1 to 3; a signature's name takes column 1 alone.
        grid->addWidget(edit, row, column + 1, 1, column == 0 && row < 3 ? 3 : 1);
        fields_[index] = edit;
        return edit;
    };
    field(0, "projectName", block.projectName, 0, 0, "工程名称：");
    field(1, "projectNumber", block.projectNumber, 1, 0, "工程编号：");
    field(2, "part", block.part, 2, 0, "计算部位：");
    // Points into `block`, which is read only while the constructor runs. The order must match
    // `names` below and the order in titleBlock().
    const std::array<std::pair<const char *, const SheetSignature *>, 3> signatures{{
        {"计算：", &block.computedBy},
        {"校对：", &block.checkedBy},
        {"审核：", &block.reviewedBy},
    }};
    const std::array<std::pair<const char *, const char *>, 3> names{{
        {"computedBy", "computedDate"},
        {"checkedBy", "checkedDate"},
        {"reviewedBy", "reviewedDate"},
    }};
    for (int i = 0; i < 3; ++i) {
        const auto [label, signature] = signatures[size_t(i)];
        // For i = 1 the name goes to index 5 and the date to index 6, both in row 4.
        field(size_t(3 + 2 * i), names[size_t(i)].first, signature->name, 3 + i, 0, label);
        field(size_t(4 + 2 * i), names[size_t(i)].second, signature->date, 3 + i, 2, "日期：")
            ->setPlaceholderText(QString::fromUtf8("如 2026-12-21"));
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 18);

    auto *hint = new QLabel(
        QString::fromUtf8("每栏最多 %1 个字。未填的栏目在计算书上留出横线，可以手写。\n"
                          "所填内容用于此后的每一份计算书，关闭窗口后不保留。")
            .arg(quotedLength));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

SheetTitleBlock SheetInfoDialog::titleBlock() const
{
    const auto text = [this](size_t index) { return fields_[index]->text(); };
    // The braces fill the members by position, so a change to the order of SheetTitleBlock or of
    // the indices above must be made here too. Texts are returned as typed, with dates as plain
    // text.
    return {text(0), text(1), text(2), {text(3), text(4)}, {text(5), text(6)}, {text(7), text(8)}};
}
