#include "gui/data/TOptForm.h"

#include "ui_TOptForm.h"

#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/accounts/TMoneyForm.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/print/CompanyHeaderDesign.h"
#include "gui/print/TDesForm.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/PickDialogs.h"
#include "gui/shell/SettingsSave.h"
#include "gui/shell/TChosePrinterDialog.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"
#include "print/InvoicePrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSerialPortInfo>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// The texts grids show for yes/no values.
const char kYesKey[] = "OptForm.YesED.text";
const char kNoKey[] = "OptForm.NoED.text";

// The settings of the window that "OK" writes (the first sale number and
// the companies' header texts only when they changed).
const char *const kWindowKeys[] = {
    OptKey::Zakah,
    OptKey::BTUs,
    OptKey::BFUs,
    OptKey::Ind,
    OptKey::EngCode,
    OptKey::EngSale,
    OptKey::AutoSave,
    OptKey::AutoSaveExit,
    OptKey::FoodMenu,
    OptKey::CashInCaption,
    OptKey::TopBar,
    OptKey::BottomBar,
    OptKey::NewCalc,
    OptKey::MoreDebitDetail,
    OptKey::Preview,
    OptKey::ConfPass,
    OptKey::FrameW,
    OptKey::RowH,
    OptKey::AutoSaveTime,
    OptKey::AutoSavePath,
    OptKey::Ftp,
    OptKey::FtpUser,
    OptKey::FtpPassword,
    OptKey::PrinterInv,
    OptKey::PrinterDisplay,
    OptKey::PrinterBarcode,
    DisplayKeys::Lines,
    DisplayKeys::Chars,
    DisplayKeys::SerialPort,
    DisplayKeys::SerialBaud,
    OptKey::ScaleGs1,
    OptKey::ScaleGs1Prefix,
    OptKey::ScaleGs1CodeDigits,
    OptKey::ScaleGs1Kind,
    kYesKey,
    kNoKey,
};

const char *const kHeaderFields[] = {"NameAr", "NameEn", "PostBoxAr", "PostBoxEn",
                                     "TelAr",  "TelEn",  "FaxAr",     "FaxEn"};

QTime parseTime(const QString &text)
{
    for (const char *format : {"H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (t.isValid())
            return t;
    }
    return {};
}

} // namespace

TOptForm::TOptForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TOptForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TOptForm::OkBtnClick);
    connect(m_ui->BackBtn, &QPushButton::clicked, this, &TOptForm::BackBtnClick);
    connect(m_ui->ChangeDbBtn, &QPushButton::clicked, this, &TOptForm::dbOptionsRequested);
    connect(m_ui->MaintainBtn, &QPushButton::clicked, this, &TOptForm::maintainRequested);
    m_ui->DesignBtn->setEnabled(true);
    connect(m_ui->DesignBtn, &QPushButton::clicked, this, [this] {
        // A fresh window each time shows the design as it stands now.
        auto *design = new TDesForm(parentWidget() ? parentWidget() : this);
        design->setAttribute(Qt::WA_DeleteOnClose);
        design->show();
        design->raise();
        design->activateWindow();
    });
    m_ui->MoneyBtn->setEnabled(true);
    connect(m_ui->MoneyBtn, &QPushButton::clicked, this, [this] { openMoneyForm(this); });
    connect(m_ui->ChangeDisplayBtn, &QPushButton::clicked, this, [this] {
        if (const auto name = PickDialogs::printer(this, TChosePrinterDialog::DisplayPrinter,
                                                   m_ui->PrinterDisplayNoED->text()))
            m_ui->PrinterDisplayNoED->setText(*name);
    });
    connect(m_ui->DeleteDisplayBtn, &QPushButton::clicked, m_ui->PrinterDisplayNoED,
            &QLineEdit::clear);
    connect(m_ui->MemoDisplayBtn, &QPushButton::clicked, this, [this] {
        m_ui->PrinterDisplayNoED->setText(QString::fromLatin1(DisplayKeys::MemoName));
    });
    for (int baud : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        m_ui->PoleDisplayBaudCB->addItem(QString::number(baud), baud);
    for (const Company &company : Companies::all())
        m_ui->CompanyCB->addItem(
            QStringLiteral("%1 - %2").arg(company.number).arg(company.windowCaption.trimmed()),
            company.number);
    connect(m_ui->CompanyCB, &QComboBox::currentIndexChanged, this, [this] {
        keepCompanyHeader();
        showCompanyHeader(m_ui->CompanyCB->currentData().toInt());
    });
    // Enter anywhere in the window is "OK".
    m_ui->OkBtn->setDefault(true);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(button == m_ui->OkBtn);
    setLoggedIn(false);
    fromOptions();
}

TOptForm::~TOptForm() = default;

void TOptForm::setLoggedIn(bool loggedIn)
{
    m_ui->FirstBillNo->setReadOnly(!loggedIn);
    m_ui->AdvancedPanel->setVisible(loggedIn);
}

void TOptForm::fromOptions()
{
    const Options &o = options();
    const auto edit = [&o](QLineEdit *e, const char *k) { e->setText(o.text(key(k))); };
    const auto check = [&o](QCheckBox *c, const char *k) { c->setChecked(o.isOn(key(k))); };
    const auto spin = [&o](QSpinBox *s, const char *k) {
        s->setValue(o.number(key(k), Options::defaultText(key(k)).toInt()));
    };

    edit(m_ui->FirstBillNo, OptKey::FirstBillNo);
    edit(m_ui->FirstPriceListNo, OptKey::FirstPriceListNo);
    edit(m_ui->FirstToUsNo, OptKey::FirstToUsNo);
    edit(m_ui->FirstFromUsNo, OptKey::FirstFromUsNo);
    edit(m_ui->FirstPayNo, OptKey::FirstPayNo);
    edit(m_ui->FirstCreditNo, OptKey::FirstCreditNo);
    edit(m_ui->FirstIndNo, OptKey::FirstIndNo);

    check(m_ui->ZakahChk, OptKey::Zakah);
    check(m_ui->BTUsChk, OptKey::BTUs);
    check(m_ui->BFUsChk, OptKey::BFUs);
    check(m_ui->IndChk, OptKey::Ind);
    check(m_ui->EngCodeChk, OptKey::EngCode);
    check(m_ui->EngSaleChk, OptKey::EngSale);
    check(m_ui->AutoSaveChk, OptKey::AutoSave);
    check(m_ui->AutoSaveExitChk, OptKey::AutoSaveExit);
    check(m_ui->FoodMenuChk, OptKey::FoodMenu);
    check(m_ui->CashInCaptionChk, OptKey::CashInCaption);
    check(m_ui->TopBarChk, OptKey::TopBar);
    check(m_ui->BottomBarChk, OptKey::BottomBar);
    check(m_ui->NewCalcChk, OptKey::NewCalc);
    check(m_ui->MoreDebitDetailChk, OptKey::MoreDebitDetail);
    check(m_ui->previewChk, OptKey::Preview);
    spin(m_ui->ConfPassSE, OptKey::ConfPass);
    spin(m_ui->FrameWSE, OptKey::FrameW);
    spin(m_ui->RowHSE, OptKey::RowH);

    QTime time = parseTime(o.text(key(OptKey::AutoSaveTime)));
    if (!time.isValid())
        time = parseTime(Options::defaultText(key(OptKey::AutoSaveTime)));
    m_ui->AutoSaveTimeEd->setTime(time);
    edit(m_ui->AutoSavePathEd, OptKey::AutoSavePath);
    edit(m_ui->ftpEd, OptKey::Ftp);
    m_ui->ftpUEd->setText(o.secret(key(OptKey::FtpUser)));
    m_ui->ftpPEd->setText(o.secret(key(OptKey::FtpPassword)));

    edit(m_ui->PrinterInvIDED, OptKey::PrinterInv);
    edit(m_ui->PrinterDisplayNoED, OptKey::PrinterDisplay);
    edit(m_ui->PrinterBarcodeNoED, OptKey::PrinterBarcode);

    // The customer display.
    const CustomerDisplay::Config display = CustomerDisplay::configFromOptions();
    m_ui->DisplayLinesSE->setValue(display.lines);
    m_ui->DisplayCharsSE->setValue(display.chars);
    m_ui->PoleDisplayPortCB->clear();
    m_ui->PoleDisplayPortCB->addItem(QString()); // no serial display
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        m_ui->PoleDisplayPortCB->addItem(port.portName());
    m_ui->PoleDisplayPortCB->setCurrentText(display.serialPort);
    int baud = m_ui->PoleDisplayBaudCB->findData(display.baud);
    if (baud < 0) {
        m_ui->PoleDisplayBaudCB->addItem(QString::number(display.baud), display.baud);
        baud = m_ui->PoleDisplayBaudCB->count() - 1;
    }
    m_ui->PoleDisplayBaudCB->setCurrentIndex(baud);
    m_ui->DisplayeEd->setText(QString::number(QGuiApplication::screens().size()));

    // The codes of shop scales.
    check(m_ui->ScaleGs1Chk, OptKey::ScaleGs1);
    edit(m_ui->ScaleGs1PrefixED, OptKey::ScaleGs1Prefix);
    spin(m_ui->ScaleGs1CodeDigitsSE, OptKey::ScaleGs1CodeDigits);
    m_ui->ScaleGs1KindCB->setCurrentIndex(std::clamp(o.number(key(OptKey::ScaleGs1Kind), 0), 0, 1));

    const QStringList yesNo = GridLayoutStore::boolTexts().split(QLatin1Char(';'));
    m_ui->YesED->setText(o.contains(key(kYesKey)) ? o.text(key(kYesKey)) : yesNo.value(0));
    m_ui->NoED->setText(o.contains(key(kNoKey)) ? o.text(key(kNoKey)) : yesNo.value(1));

    // The header texts of every company, the open company's shown first.
    m_headers.clear();
    for (const Company &company : Companies::all())
        m_headers.insert(company.number, Companies::header(company.number));
    const Company *open = Companies::byPrefix(appState().DataPrefix);
    const int shown = m_ui->CompanyCB->findData(open ? open->number : 1);
    m_shownCompany = 0;
    {
        const QSignalBlocker blocked(m_ui->CompanyCB);
        m_ui->CompanyCB->setCurrentIndex(std::max(0, shown));
    }
    showCompanyHeader(m_ui->CompanyCB->currentData().toInt());
}

void TOptForm::showCompanyHeader(int number)
{
    const Company::Header h = m_headers.value(number);
    m_ui->CompNameArED->setText(h.nameAr);
    m_ui->CompNameEnED->setText(h.nameEn);
    m_ui->CompPostBoxArED->setText(h.postBoxAr);
    m_ui->CompPostBoxEnED->setText(h.postBoxEn);
    m_ui->CompTelArED->setText(h.telAr);
    m_ui->CompTelEnED->setText(h.telEn);
    m_ui->CompFaxArED->setText(h.faxAr);
    m_ui->CompFaxEnED->setText(h.faxEn);
    m_shownCompany = number;
}

void TOptForm::keepCompanyHeader()
{
    if (!m_headers.contains(m_shownCompany))
        return;
    Company::Header &h = m_headers[m_shownCompany];
    h.nameAr = m_ui->CompNameArED->text();
    h.nameEn = m_ui->CompNameEnED->text();
    h.postBoxAr = m_ui->CompPostBoxArED->text();
    h.postBoxEn = m_ui->CompPostBoxEnED->text();
    h.telAr = m_ui->CompTelArED->text();
    h.telEn = m_ui->CompTelEnED->text();
    h.faxAr = m_ui->CompFaxArED->text();
    h.faxEn = m_ui->CompFaxEnED->text();
}

bool TOptForm::toOptions()
{
    Options &o = options();
    bool accepted = true;
    m_firstBillChanged = false;
    // The first numbers belong to the open year: a past year keeps its own.
    const QString firstBill = m_ui->FirstBillNo->text().trimmed();
    if (firstBill != o.text(key(OptKey::FirstBillNo))) {
        if (ShowCurYearErrorIfPast(this)) {
            m_ui->FirstBillNo->setText(o.text(key(OptKey::FirstBillNo)));
            accepted = false;
        } else {
            o.setText(key(OptKey::FirstBillNo), firstBill);
            m_firstBillChanged = true;
        }
    }

    const auto check = [&o](QCheckBox *c, const char *k) { o.setOn(key(k), c->isChecked()); };
    check(m_ui->ZakahChk, OptKey::Zakah);
    check(m_ui->BTUsChk, OptKey::BTUs);
    check(m_ui->BFUsChk, OptKey::BFUs);
    check(m_ui->IndChk, OptKey::Ind);
    check(m_ui->EngCodeChk, OptKey::EngCode);
    check(m_ui->EngSaleChk, OptKey::EngSale);
    check(m_ui->AutoSaveChk, OptKey::AutoSave);
    check(m_ui->AutoSaveExitChk, OptKey::AutoSaveExit);
    check(m_ui->FoodMenuChk, OptKey::FoodMenu);
    check(m_ui->CashInCaptionChk, OptKey::CashInCaption);
    check(m_ui->TopBarChk, OptKey::TopBar);
    check(m_ui->BottomBarChk, OptKey::BottomBar);
    check(m_ui->NewCalcChk, OptKey::NewCalc);
    check(m_ui->MoreDebitDetailChk, OptKey::MoreDebitDetail);
    check(m_ui->previewChk, OptKey::Preview);
    o.setNumber(key(OptKey::ConfPass), m_ui->ConfPassSE->value());
    o.setNumber(key(OptKey::FrameW), m_ui->FrameWSE->value());
    o.setNumber(key(OptKey::RowH), m_ui->RowHSE->value());

    o.setText(key(OptKey::AutoSaveTime),
              m_ui->AutoSaveTimeEd->time().toString(QStringLiteral("HH:mm:ss")));
    o.setText(key(OptKey::AutoSavePath), m_ui->AutoSavePathEd->text());
    o.setText(key(OptKey::Ftp), m_ui->ftpEd->text().trimmed());
    o.setSecret(key(OptKey::FtpUser), m_ui->ftpUEd->text());
    o.setSecret(key(OptKey::FtpPassword), m_ui->ftpPEd->text());

    o.setText(key(OptKey::PrinterInv), m_ui->PrinterInvIDED->text());
    o.setText(key(OptKey::PrinterDisplay), m_ui->PrinterDisplayNoED->text());
    o.setText(key(OptKey::PrinterBarcode), m_ui->PrinterBarcodeNoED->text());

    o.setNumber(key(DisplayKeys::Lines), m_ui->DisplayLinesSE->value());
    o.setNumber(key(DisplayKeys::Chars), m_ui->DisplayCharsSE->value());
    o.setText(key(DisplayKeys::SerialPort), m_ui->PoleDisplayPortCB->currentText().trimmed());
    o.setNumber(key(DisplayKeys::SerialBaud), m_ui->PoleDisplayBaudCB->currentData().toInt());

    check(m_ui->ScaleGs1Chk, OptKey::ScaleGs1);
    o.setText(key(OptKey::ScaleGs1Prefix), m_ui->ScaleGs1PrefixED->text().trimmed());
    o.setNumber(key(OptKey::ScaleGs1CodeDigits), m_ui->ScaleGs1CodeDigitsSE->value());
    o.setNumber(key(OptKey::ScaleGs1Kind), m_ui->ScaleGs1KindCB->currentIndex());

    o.setText(key(kYesKey), m_ui->YesED->text());
    o.setText(key(kNoKey), m_ui->NoED->text());

    keepCompanyHeader();
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it)
        if (it.value() != Companies::header(it.key()))
            Companies::setHeader(it.key(), it.value());
    return accepted;
}

QStringList TOptForm::optionKeys() const
{
    QStringList keys;
    if (m_firstBillChanged)
        keys << key(OptKey::FirstBillNo);
    for (const char *k : kWindowKeys)
        keys << key(k);
    for (const Company &company : Companies::all())
        for (const char *field : kHeaderFields) {
            const QString k = Companies::headerKey(company.number, key(field));
            if (options().contains(k))
                keys << k;
        }
    return keys;
}

QString TOptForm::yesNoTexts() const
{
    return m_ui->YesED->text() + QLatin1Char(';') + m_ui->NoED->text();
}

void TOptForm::OkBtnClick()
{
    const Company *open = Companies::byPrefix(appState().DataPrefix);
    const int openNumber = open ? open->number : 1;
    const Company::Header openHeader = Companies::header(openNumber);
    toOptions();
    GridLayoutStore::setBoolTexts(yesNoTexts());
    QStringList keys = optionKeys();
    // The open company's new header texts go into the print design at once,
    // as a switch to the company would write them.
    if (Companies::header(openNumber) != openHeader) {
        const PrintDesignApply::Outcome out = CompanyHeaderDesign::write(openNumber);
        if (!out.ok)
            MsgBox::error(this, out.error);
        InvoicePrinting::instance().save(options());
        keys << CompanyHeaderDesign::designKeys();
    }
    // Saved now, so that a crash or a power cut does not lose them.
    SettingsSave::save(this, keys);
    hide();
    emit applied();
}

void TOptForm::BackBtnClick()
{
    close();
}

void TOptForm::showEvent(QShowEvent *event)
{
    // Every opening starts from the options in memory.
    if (!event->spontaneous()) {
        fromOptions();
    }
    QDialog::showEvent(event);
}

void TOptForm::retranslate()
{
    m_ui->retranslateUi(this);
}

void TOptForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
