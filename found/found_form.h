// The form of found, the bearing-capacity calculator.
//
// - bearing_model.*: the core (no Qt): BearingInputs, the design-code and
//   soil-class tables, the evaluation of f.
// - found_window.*: the window description (controls, places, tab order).
// - found_form.* (this file): the handlers. An event travels from the control
//   (Click, Change, or Validate raised by FocusRules before the focus leaves)
//   to its handler, which reads the control's text, stores the value in
//   BearingInputs and runs Calculate, which evaluates f and writes the box `f`.
#pragma once

#include "bearing_model.h"
#include "controls.h"
#include "form.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>

class FoundForm : public Form
{
    Q_OBJECT

public:
    explicit FoundForm(EndProgram endProgram = quitApplication);

    const BearingInputs &inputs() const { return inputs_; }

    // The controls, by the names the handlers use.
    PictureBox *Picture1;
    QLabel *standard;
    ComboBox *SelCode;
    QLabel *formu;
    QLabel *CurrFomul;
    QGroupBox *factors;
    CommandButton *return_;
    CommandButton *exit;
    TextBox *Company;
    ComboBox *SelSubsoil;
    QList<QLabel *> Label1;
    ComboBox *dwidth;
    TextBox *unitr;
    QLabel *altab;
    QLabel *altad;
    ComboBox *depth;
    TextBox *unitr0;
    QLabel *stdvalue;
    ComboBox *fk;
    QLabel *results;
    TextBox *f;

private:
    void Form_Load();
    void SelCode_Click();
    void SelSubsoil_Click();
    void dwidth_Click();
    void dwidth_Validate(bool &cancel);
    void depth_Click();
    void depth_Validate(bool &cancel);
    void fk_Click();
    void fk_Change();
    void unitr_Validate(bool &cancel);
    void unitr0_Validate(bool &cancel);
    void exit_Click();
    void return_Click();

    void Calculate();
    int selectedCode() const;
    // The Validate of a unit weight: accepted when the text is a number whose
    // leading number is not below the bound.
    void validateUnitWeight(const TextBox *box, double bound, const char *message, double &stored,
                            bool &cancel);
    static void tell(const char *message);

    BearingInputs inputs_;
};
