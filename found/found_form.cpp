#include "found_form.h"

#include "found_window.h"
#include "message.h"
#include "text_helpers.h"

#include <QIcon>

#include <cmath>
#include <optional>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// What `f` shows when the inputs are so extreme that f leaves the double range.
constexpr const char *outOfRangeText = "超出计算范围";

constexpr std::array widthEntries{"1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "6.0"};
constexpr std::array depthEntries{"1.0", "1.5", "2.0", "2.5", "3.0", "3.5"};
constexpr std::array fkEntries{"80",  "100", "105", "110", "120", "140", "160",
                               "180", "200", "240", "300", "400", "500"};

template<std::size_t N>
void addEntries(ComboBox *box, const std::array<const char *, N> &entries)
{
    for (const char *entry : entries)
        box->addEntry(QString::fromUtf8(entry), 0);
}

} // namespace

FoundForm::FoundForm(EndProgram endProgram)
    : Form(foundWindow, foundControls(), std::move(endProgram))
{
    const Controls &c = controls();
    Picture1 = c.get<PictureBox>("Picture1");
    standard = c.get<QLabel>("standard");
    SelCode = c.get<ComboBox>("SelCode");
    formu = c.get<QLabel>("formu");
    CurrFomul = c.get<QLabel>("CurrFomul");
    factors = c.get<QGroupBox>("factors");
    return_ = c.get<CommandButton>("return");
    exit = c.get<CommandButton>("exit");
    Company = c.get<TextBox>("Company");
    SelSubsoil = c.get<ComboBox>("SelSubsoil");
    for (int index = 0; index < 6; ++index)
        Label1.append(c.get<QLabel>("Label1", index));
    dwidth = c.get<ComboBox>("dwidth");
    unitr = c.get<TextBox>("unitr");
    altab = c.get<QLabel>("altab");
    altad = c.get<QLabel>("altad");
    depth = c.get<ComboBox>("depth");
    unitr0 = c.get<TextBox>("unitr0");
    stdvalue = c.get<QLabel>("stdvalue");
    fk = c.get<ComboBox>("fk");
    results = c.get<QLabel>("results");
    f = c.get<TextBox>("f");

    for (const DesignCode &code : designCodes)
        SelCode->addEntry(text(code.listText), code.code);
    for (const SoilClass &soil : soilClasses)
        SelSubsoil->addEntry(text(soil.listText), soil.soilClass);
    addEntries(dwidth, widthEntries);
    addEntries(depth, depthEntries);
    addEntries(fk, fkEntries);

    setWindowIcon(QIcon(QStringLiteral(":/found/found.ico")));
    Picture1->setImage(QImage(QStringLiteral(":/found/flower.bmp")));

    connect(SelCode, &ComboBox::click, this, &FoundForm::SelCode_Click);
    connect(SelSubsoil, &ComboBox::click, this, &FoundForm::SelSubsoil_Click);
    connect(dwidth, &ComboBox::click, this, &FoundForm::dwidth_Click);
    focusRules().setValidator(dwidth, [this](bool &cancel) { dwidth_Validate(cancel); });
    connect(depth, &ComboBox::click, this, &FoundForm::depth_Click);
    focusRules().setValidator(depth, [this](bool &cancel) { depth_Validate(cancel); });
    connect(fk, &ComboBox::click, this, &FoundForm::fk_Click);
    connect(fk, &ComboBox::change, this, &FoundForm::fk_Change);
    focusRules().setValidator(unitr, [this](bool &cancel) { unitr_Validate(cancel); });
    focusRules().setValidator(unitr0, [this](bool &cancel) { unitr0_Validate(cancel); });
    connect(exit, &CommandButton::clicked, this, &FoundForm::exit_Click);
    connect(return_, &CommandButton::clicked, this, &FoundForm::return_Click);

    Form_Load();
}

void FoundForm::tell(const char *message)
{
    showMessage(QString::fromUtf8(message), QStringLiteral("提示"), MessageIcon::none);
}

int FoundForm::selectedCode() const
{
    const int index = SelCode->listIndex();
    return index < 0 ? 0 : SelCode->itemDataAt(index);
}

void FoundForm::Calculate()
{
    const double value = calculateDesignValue(inputs_);
    f->setText(std::isfinite(value) ? formatFixed(value, 1) : QString::fromUtf8(outOfRangeText));
}

void FoundForm::Form_Load()
{
    if (SelCode->listIndex() == -1)
        SelCode->setListIndex(0);
    if (SelSubsoil->listIndex() == -1)
        SelSubsoil->setListIndex(0);
    altab->setText(QStringLiteral("0.0"));
    altad->setText(QStringLiteral("1.0"));
    inputs_ = defaultInputs();
    f->setText(formatFixed(140, 1));
}

void FoundForm::SelCode_Click()
{
    if (const DesignCode *code = findDesignCode(selectedCode())) {
        CurrFomul->setText(text(code->formulaText));
        inputs_.d0 = code->d0;
    } else {
        tell("请选择一种规范！");
    }
    altab->setText(QStringLiteral("0.0"));
    altad->setText(QStringLiteral("1.0"));
    inputs_.etaB = 0;
    inputs_.etaD = 1.0;
    SelSubsoil->setText(QStringLiteral("选择基础持力层"));
    Calculate();
}

void FoundForm::SelSubsoil_Click()
{
    const int code = selectedCode();
    if (findDesignCode(code)) {
        const int index = SelSubsoil->listIndex();
        const int soilClass = index < 0 ? 0 : SelSubsoil->itemDataAt(index);
        if (const SoilCoefficients *row = findSoilCoefficients(code, soilClass)) {
            altab->setText(text(row->etaBText));
            altad->setText(text(row->etaDText));
            inputs_.etaB = row->etaB;
            inputs_.etaD = row->etaD;
        } else {
            tell("请选择基础持力层！");
        }
    }
    Calculate();
}

void FoundForm::dwidth_Click()
{
    inputs_.b = toNumber(dwidth->text());
    Calculate();
}

void FoundForm::dwidth_Validate(bool &cancel)
{
    const QString typed = dwidth->text();
    if (!isNumericText(typed)) {
        cancel = true;
        tell("基础宽应为数值且大于0！");
    } else {
        inputs_.b = toNumber(typed);
    }
    Calculate();
}

void FoundForm::depth_Click()
{
    inputs_.d = toNumber(depth->text());
    if (inputs_.d < inputs_.d0)
        inputs_.d = inputs_.d0;
    Calculate();
}

void FoundForm::depth_Validate(bool &cancel)
{
    const QString typed = depth->text();
    if (!isNumericText(typed) || toNumber(typed) < inputs_.d0) {
        cancel = true;
        tell("基础埋深应为数值且大于最小埋深！");
    } else {
        inputs_.d = toNumber(typed);
    }
    Calculate();
}

void FoundForm::fk_Click()
{
    inputs_.fk = toNumber(fk->text());
    Calculate();
}

void FoundForm::fk_Change()
{
    const QString typed = fk->text();
    inputs_.fk = isNumericText(typed) ? toNumber(typed) : 0;
    Calculate();
}

void FoundForm::unitr_Validate(bool &cancel)
{
    validateUnitWeight(unitr, 0, "IQ=20，需要补点智慧哟！", inputs_.gamma, cancel);
}

void FoundForm::unitr0_Validate(bool &cancel)
{
    validateUnitWeight(unitr0, 10, "要求一个>10的数！", inputs_.gamma0, cancel);
}

void FoundForm::validateUnitWeight(const TextBox *box, double bound, const char *message,
                                   double &stored, bool &cancel)
{
    // Both tests count: the leading number against the bound (a number beyond
    // the double range fails it) and the whole text as a number.
    const QString typed = box->text();
    const std::optional<double> lead = leadingNumber(typed);
    const bool belowBound = !lead || *lead < bound;
    if (belowBound || !isNumericText(typed)) {
        cancel = true;
        tell(message);
        return;
    }
    stored = toNumber(typed);
    Calculate();
}

void FoundForm::exit_Click()
{
    close();
}

void FoundForm::return_Click()
{
    endProgram();
}
