// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// The programs' messages and focus for the verification record
// (tools/verification): each case through the real window, driven as a user
// drives it (common/tests' form driver), with a recorder in place of the
// message box.
//
//   verify_windows CASES RESULTS
//
// The files are verify_cores's (driver_io.h). Cases:
//   found_window    ID CODE CLASS BOX TEXT
//     code and class picked by keyboard (class 0: none, after the code), TEXT
//     typed into BOX (dwidth, depth, unitr, unitr0 or fk) over what it holds,
//     then Tab;
//   kelvane_window  ID KIND CONCRETE STEEL H B HI BI AGL AGY BCL BCY MJ
//     the T-section chosen and the nine boxes typed, the rectangle chosen
//     again for KIND rectangular, the grade names typed, then 运  行 clicked.
// Results: "messages" (each "title|text", with "|information" for the icon, a
// line each), "focus" (the control that has the focus), and what the window
// shows: found's f, Kelvane's four outputs.
#include "driver_io.h"
#include "form1.h"
#include "form_driver.h"
#include "found_form.h"

#include <QApplication>

namespace {

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void found(const QString &id, const QStringList &fields, Results &results)
{
    FormUnderTest<FoundForm> form;
    if (!form.open()) {
        results.text(id, "error", QStringLiteral("the window did not become active"));
        return;
    }
    MessageRecorder recorder;
    const int code = fields[0].toInt();
    const int soilClass = fields[1].toInt();
    if (code != 1)
        form.user.pickByKeyboard(form->SelCode, code - 1);
    if (soilClass > 0)
        form.user.pickByKeyboard(form->SelSubsoil, soilClass - 1);
    const std::pair<const char *, QWidget *> boxes[] = {{"dwidth", form->dwidth},
                                                        {"depth", form->depth},
                                                        {"unitr", form->unitr},
                                                        {"unitr0", form->unitr0},
                                                        {"fk", form->fk}};
    QWidget *box = nullptr;
    for (const auto &[name, control] : boxes) {
        if (fields[2] == QLatin1String(name))
            box = control;
    }
    if (!box || !form.user.type(box, fields[3])) {
        results.text(id, "error", QStringLiteral("no box to type into"));
        return;
    }
    form.user.tab();
    results.text(id, "messages", recorder.messages.join(QLatin1Char('\n')));
    results.text(id, "focus", focusName());
    results.text(id, "f", form->f->text());
}

void kelvane(const QString &id, const QStringList &fields, Results &results)
{
    FormUnderTest<Form1> form;
    if (!form.open()) {
        results.text(id, "error", QStringLiteral("the window did not become active"));
        return;
    }
    MessageRecorder recorder;
    // The flange boxes are typed into while they are shown.
    form.user.click(form->opttx);
    QWidget *const boxes[] = {form->txth,   form->txtb,   form->txthi,  form->txtbi, form->txtagl,
                              form->txtagy, form->txtbcl, form->txtbcy, form->txtmj};
    for (int i = 0; i < 9; ++i) {
        if (!form.user.type(boxes[i], fields[3 + i])) {
            results.text(id, "error", QStringLiteral("a box did not take the focus"));
            return;
        }
    }
    if (fields[0] != QLatin1String("tee"))
        form.user.click(form->optjx);
    if (!form.user.type(form->cbohnt, fields[1]) || !form.user.type(form->cbogj, fields[2])) {
        results.text(id, "error", QStringLiteral("a grade list did not take the focus"));
        return;
    }
    form.user.click(form->cmdrun);
    results.text(id, "messages", recorder.messages.join(QLatin1Char('\n')));
    results.text(id, "focus", focusName());
    results.text(id, "txtysh", form->txtysh->text());
    results.text(id, "txtysgl", form->txtysgl->text());
    results.text(id, "txtysgy", form->txtysgy->text());
    results.text(id, "txtjg", form->txtjg->text());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return driveCases(
        argc, argv, [](Results &) {},
        [](const Case &one, Results &results) {
            if (one.program == QLatin1String("found_window") && one.fields.size() == 4)
                found(one.id, one.fields, results);
            else if (one.program == QLatin1String("kelvane_window") && one.fields.size() == 12)
                kelvane(one.id, one.fields, results);
            else
                return false;
            return true;
        });
}
