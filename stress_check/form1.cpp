#include "form1.h"

#include "form1_window.h"
#include "grades.h"
#include "message.h"
#include "section.h"
#include "text_helpers.h"

#include <QIcon>

#include <array>
#include <optional>
#include <utility>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

Form1::Form1(EndProgram endProgram)
    : Form(form1Window, form1Controls(), std::move(endProgram))
{
    const Controls &c = controls();
    Frame1 = c.get<QGroupBox>("Frame1");
    Frame2 = c.get<QGroupBox>("Frame2");
    cmdrun = c.get<CommandButton>("cmdrun");
    cmdexit = c.get<CommandButton>("cmdexit");
    optjx = c.get<OptionButton>("optjx");
    opttx = c.get<OptionButton>("opttx");
    Label1 = c.get<QLabel>("Label1");
    cbohnt = c.get<ComboBox>("cbohnt");
    lblh = c.get<QLabel>("lblh");
    txth = c.get<TextBox>("txth");
    Label2 = c.get<QLabel>("Label2");
    cbogj = c.get<ComboBox>("cbogj");
    lblb = c.get<QLabel>("lblb");
    txtb = c.get<TextBox>("txtb");
    Label7 = c.get<QLabel>("Label7");
    txtagl = c.get<TextBox>("txtagl");
    Label5 = c.get<QLabel>("Label5");
    txthi = c.get<TextBox>("txthi");
    Label8 = c.get<QLabel>("Label8");
    txtagy = c.get<TextBox>("txtagy");
    Label6 = c.get<QLabel>("Label6");
    txtbi = c.get<TextBox>("txtbi");
    Label3 = c.get<QLabel>("Label3");
    txtbcl = c.get<TextBox>("txtbcl");
    Label9 = c.get<QLabel>("Label9");
    txtmj = c.get<TextBox>("txtmj");
    Label13 = c.get<QLabel>("Label13");
    txtbcy = c.get<TextBox>("txtbcy");
    Label10 = c.get<QLabel>("Label10");
    txtysh = c.get<TextBox>("txtysh");
    Label4 = c.get<QLabel>("Label4");
    txtysgy = c.get<TextBox>("txtysgy");
    Label11 = c.get<QLabel>("Label11");
    txtysgl = c.get<TextBox>("txtysgl");
    Label12 = c.get<QLabel>("Label12");
    txtjg = c.get<TextBox>("txtjg");

    setWindowIcon(QIcon(QStringLiteral(":/stress_check/kelvane.ico")));

    connect(optjx, &OptionButton::click, this, &Form1::optjx_Click);
    connect(opttx, &OptionButton::click, this, &Form1::opttx_Click);
    connect(cmdrun, &CommandButton::clicked, this, &Form1::cmdrun_Click);
    connect(cmdexit, &CommandButton::clicked, this, &Form1::cmdexit_Click);

    Form_Load();
}

void Form1::Form_Load()
{
    for (const ConcreteGrade &grade : concreteGrades)
        cbohnt->addEntry(text(grade.name), 0);
    for (const SteelGrade &grade : steelGrades)
        cbogj->addEntry(text(grade.name), 0);
}

void Form1::optjx_Click()
{
    lblh->setText(QStringLiteral("构件高度(m)"));
    lblb->setText(QStringLiteral("构件宽度(m)"));
    txthi->setVisible(false);
    txtbi->setVisible(false);
}

void Form1::opttx_Click()
{
    lblh->setText(QStringLiteral("梁肋高度(m)"));
    lblb->setText(QStringLiteral("梁肋宽度(m)"));
    txthi->setVisible(true);
    txtbi->setVisible(true);
}

void Form1::cmdrun_Click()
{
    // Every step is computed before anything is written, so a failure leaves
    // the four outputs as they were.
    const auto run = [this]() -> std::optional<SectionResult> {
        const ConcreteConstants concrete = lookupConcreteGrade(cbohnt->text().toStdString());
        const int allowSteel = lookupSteelGrade(cbogj->text().toStdString());

        // Read in the window's order: the section, the reinforcement, then the moment.
        TypedSection typed{};
        const std::array<std::pair<TextBox *, double *>, 9> boxes{{
            {txth, &typed.h},
            {txtb, &typed.b},
            {txthi, &typed.hi},
            {txtbi, &typed.bi},
            {txtagl, &typed.agl},
            {txtagy, &typed.agy},
            {txtbcl, &typed.bcl},
            {txtbcy, &typed.bcy},
            {txtmj, &typed.mj},
        }};
        for (const auto &[box, value] : boxes) {
            const std::optional<double> number = leadingNumber(box->text());
            if (!number)
                return std::nullopt;
            *value = *number;
        }
        const std::optional<SectionInput> input = toSectionInput(typed, concrete, allowSteel);
        if (!input)
            return std::nullopt;

        const SectionKind kind = optjx->isChecked() ? SectionKind::rectangular
            : opttx->isChecked()                    ? SectionKind::tee
                                                    : SectionKind::none;
        return computeSectionStresses(*input, kind);
    };

    const std::optional<SectionResult> result = run();
    if (!result) {
        showMessage(QStringLiteral("请检查输入的原始数据后再试试"), QStringLiteral("问题提示"),
                    MessageIcon::information);
        return;
    }
    txtysh->setText(formatGeneral(result->ysh));
    txtysgl->setText(formatGeneral(result->ysgl));
    txtysgy->setText(formatGeneral(result->ysgy));
    txtjg->setText(result->passed ? QStringLiteral("通过！") : QStringLiteral("未通过！"));
}

void Form1::cmdexit_Click()
{
    endProgram();
}
