// The form of Kelvane, the construction-stage stress check.
//
// - grades.*, section.*: the core (no Qt): the grade tables and the cracked-
//   section stresses with their verdict.
// - form1_window.*: the window description (controls, places, tab order).
// - form1.* (this file): the handlers. Run reads every input afresh, looks up
//   the grades, computes the section in the core and only then writes the three
//   stresses and the verdict; any failure shows one message and writes nothing.
//   The two options switch the captions and the flange boxes.
#pragma once

#include "controls.h"
#include "form.h"

#include <QGroupBox>
#include <QLabel>

class Form1 : public Form
{
    Q_OBJECT

public:
    explicit Form1(EndProgram endProgram = quitApplication);

    // The controls, by the names the handlers use.
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    CommandButton *cmdrun;
    CommandButton *cmdexit;
    OptionButton *optjx;
    OptionButton *opttx;
    QLabel *Label1;
    ComboBox *cbohnt;
    QLabel *lblh;
    TextBox *txth;
    QLabel *Label2;
    ComboBox *cbogj;
    QLabel *lblb;
    TextBox *txtb;
    QLabel *Label7;
    TextBox *txtagl;
    QLabel *Label5;
    TextBox *txthi;
    QLabel *Label8;
    TextBox *txtagy;
    QLabel *Label6;
    TextBox *txtbi;
    QLabel *Label3;
    TextBox *txtbcl;
    QLabel *Label9;
    TextBox *txtmj;
    QLabel *Label13;
    TextBox *txtbcy;
    QLabel *Label10;
    TextBox *txtysh;
    QLabel *Label4;
    TextBox *txtysgy;
    QLabel *Label11;
    TextBox *txtysgl;
    QLabel *Label12;
    TextBox *txtjg;

private:
    void Form_Load();
    void optjx_Click();
    void opttx_Click();
    void cmdrun_Click();
    void cmdexit_Click();
};
