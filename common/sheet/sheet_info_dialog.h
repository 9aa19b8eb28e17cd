// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// "计算书信息": the small dialog in which the user fills in the sheet's title
// block, the project (工程名称, 工程编号), the part calculated (计算部位) and
// the names and dates of 计算, 校对 and 审核.
#pragma once

#include "calculation_sheet.h"

#include <QDialog>

#include <array>

class QLineEdit;

class SheetInfoDialog : public QDialog
{
    Q_OBJECT

public:
    SheetInfoDialog(const SheetTitleBlock &block, QWidget *parent);

    SheetTitleBlock titleBlock() const;

private:
    // 工程名称, 工程编号, 计算部位, then each signature's name and date.
    std::array<QLineEdit *, 9> fields_{};
};
