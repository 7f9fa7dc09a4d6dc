/*
 * The options window. Each opening loads the options in memory into the widgets through the
 * fields() table, and OK writes them back, saves the touched keys at once and emits applied.
 * fields() pairs each widget with its option key, kind and fallback; loadField and saveField
 * convert between the two by kind. Company header texts are edited one company at a time.
 * m_headers holds every company's texts, keepCompanyHeader copies the edits into it before the
 * combo switches, and toOptions writes only the headers that differ from the stored ones. The
 * first bill number is written separately and refused for a past year.
 */
#include "gui/data/TOptForm.h"

#include "ui_TOptForm.h"

#include "core/data/FullBackup.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/accounts/TMoneyForm.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/print/CompanyHeaderDesign.h"
#include "gui/print/TDesForm.h"
#include "gui/shell/FileDialogs.h"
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
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSerialPortInfo>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Converts the Latin-1 key constants used throughout to QString.
QString key(const char *k)
{
    return QString::fromLatin1(k);
}

// The texts grids show for yes/no values.
const char kYesKey[] = "OptForm.YesED.text";
const char kNoKey[] = "OptForm.NoED.text";

// The header field names that optionKeys turns into per-company keys for saving.
const char *const kHeaderFields[] = {"NameAr", "NameEn", "PostBoxAr", "PostBoxEn",
                                     "TelAr",  "TelEn",  "FaxAr",     "FaxEn"};

QTime parseTime(const QString &text)
{
    // Tries the format with seconds first, then without: "7:30" gives 07:30:00, while "25:00" or
    // an empty text gives an invalid time.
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
    m_ui->MkNewYear->setEnabled(true);
    // Switches the daily backup on or off and shows its settings; the
    // timer follows when the options are applied.
    connect(m_ui->AutoSaveBtn, &QPushButton::clicked, this, [this] {
        m_ui->AutoSaveChk->toggle();
        m_ui->OptTabs->setCurrentWidget(m_ui->BackupTab);
    });
    connect(m_ui->MkNewYear, &QPushButton::clicked, this, [this] {
        // The window closes as "Back" does; the year open may change.
        BackBtnClick();
        emit newYearRequested();
    });
    connect(m_ui->CarryOverBtn, &QPushButton::clicked, this, [this] {
        // Closes as "Back" does: the opening figures shown may change.
        BackBtnClick();
        emit carryOverRequested();
    });
    m_ui->DesignBtn->setEnabled(true);
    connect(m_ui->DesignBtn, &QPushButton::clicked, this, [this] {
        // A fresh window each time shows the design as it stands now.
        auto *design = new TDesForm(parentWidget() ? parentWidget() : this);
        design->setAttribute(Qt::WA_DeleteOnClose);
        design->show();
        design->raise();
        design->activateWindow();
    });
    connect(m_ui->AutoSavePathBtn, &QToolButton::clicked, this, [this] {
        // An empty edit starts the folder dialog at FullBackup::folder with an empty path. A
        // cancelled dialog leaves the edit unchanged.
        const QString start = m_ui->AutoSavePathEd->text().trimmed().isEmpty()
            ? FullBackup::folder(QString())
            : m_ui->AutoSavePathEd->text().trimmed();
        const QString chosen = FileDialogs::folder(this, tr("Save to path:"), start);
        if (!chosen.isEmpty())
            m_ui->AutoSavePathEd->setText(QDir::toNativeSeparators(chosen));
    });
    m_ui->MoneyBtn->setEnabled(true);
    connect(m_ui->MoneyBtn, &QPushButton::clicked, this, [this] { openMoneyForm(this); });
    connect(m_ui->ChequeBtn, &QPushButton::clicked, this, &TOptForm::chequesRequested);
    connect(m_ui->ChangeDisplayBtn, &QPushButton::clicked, this, [this] {
        // The picker starts from the current name, and the edit changes only when a name comes
        // back.
        if (const auto name = PickDialogs::printer(this, TChosePrinterDialog::DisplayPrinter,
                                                   m_ui->PrinterDisplayNoED->text()))
            m_ui->PrinterDisplayNoED->setText(*name);
    });
    connect(m_ui->DeleteDisplayBtn, &QPushButton::clicked, m_ui->PrinterDisplayNoED,
            &QLineEdit::clear);
    connect(m_ui->MemoDisplayBtn, &QPushButton::clicked, this, [this] {
        // Puts the name DisplayKeys::MemoName in place of a printer.
        m_ui->PrinterDisplayNoED->setText(QString::fromLatin1(DisplayKeys::MemoName));
    });
    // The item data holds the number that the ComboData field stores and looks up.
    for (int baud : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        m_ui->PoleDisplayBaudCB->addItem(QString::number(baud), baud);
    // Each company is listed as "number - caption", with its number as item data, which
    // fromOptions and the header edits look up.
    for (const Company &company : Companies::all())
        m_ui->CompanyCB->addItem(
            QStringLiteral("%1 - %2").arg(company.number).arg(company.windowCaption.trimmed()),
            company.number);
    // The texts on screen still belong to the company shown until now, so they are kept before the
    // new company's texts replace them.
    connect(m_ui->CompanyCB, &QComboBox::currentIndexChanged, this, [this] {
        keepCompanyHeader();
        showCompanyHeader(m_ui->CompanyCB->currentData().toInt());
    });
    // Enter anywhere in the window is "OK".
    m_ui->OkBtn->setDefault(true);
    // Only OK stays auto-default, so no other button becomes the default when it takes focus.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(button == m_ui->OkBtn);
    // Starts logged out: the first bill number is read-only and the advanced panel is hidden.
    setLoggedIn(false);
    fromOptions();
}

TOptForm::~TOptForm() = default;

void TOptForm::setLoggedIn(bool loggedIn)
{
    m_ui->FirstBillNo->setReadOnly(!loggedIn);
    m_ui->AdvancedPanel->setVisible(loggedIn);
}

QList<TOptForm::Field> TOptForm::fields() const
{
    // An option's default text turned into a number, used as a spin box fallback.
    const auto defaultNumber = [](const char *k) { return Options::defaultText(key(k)).toInt(); };
    // QList::value gives a null QString for a missing part. "Yes" with no ';' yields a null second
    // text, and a null fallback means the stored option text is used.
    const QStringList yesNo = GridLayoutStore::boolTexts().split(QLatin1Char(';'));
    const Ui::TOptForm &u = *m_ui;
    // The first-number entries carry saved false, so toOptions' loop never writes them. The first
    // bill number alone is written there on its own.
    return {
        {u.FirstBillNo, OptKey::FirstBillNo, Field::Text, false},
        {u.FirstPriceListNo, OptKey::FirstPriceListNo, Field::Text, false},
        {u.FirstToUsNo, OptKey::FirstToUsNo, Field::Text, false},
        {u.FirstFromUsNo, OptKey::FirstFromUsNo, Field::Text, false},
        {u.FirstPayNo, OptKey::FirstPayNo, Field::Text, false},
        {u.FirstCreditNo, OptKey::FirstCreditNo, Field::Text, false},
        {u.FirstIndNo, OptKey::FirstIndNo, Field::Text, false},

        {u.ZakahChk, OptKey::Zakah, Field::Check},
        {u.BTUsChk, OptKey::BTUs, Field::Check},
        {u.BFUsChk, OptKey::BFUs, Field::Check},
        {u.IndChk, OptKey::Ind, Field::Check},
        {u.EngCodeChk, OptKey::EngCode, Field::Check},
        {u.EngSaleChk, OptKey::EngSale, Field::Check},
        {u.AutoSaveChk, OptKey::AutoSave, Field::Check},
        {u.AutoSaveExitChk, OptKey::AutoSaveExit, Field::Check},
        {u.FoodMenuChk, OptKey::FoodMenu, Field::Check},
        {u.CashInCaptionChk, OptKey::CashInCaption, Field::Check},
        {u.TopBarChk, OptKey::TopBar, Field::Check},
        {u.BottomBarChk, OptKey::BottomBar, Field::Check},
        {u.NewCalcChk, OptKey::NewCalc, Field::Check},
        {u.MoreDebitDetailChk, OptKey::MoreDebitDetail, Field::Check},
        {u.previewChk, OptKey::Preview, Field::Check},
        {u.ConfPassSE, OptKey::ConfPass, Field::Spin, true, defaultNumber(OptKey::ConfPass)},
        {u.FrameWSE, OptKey::FrameW, Field::Spin, true, defaultNumber(OptKey::FrameW)},
        {u.RowHSE, OptKey::RowH, Field::Spin, true, defaultNumber(OptKey::RowH)},

        {u.AutoSaveTimeEd, OptKey::AutoSaveTime, Field::Time},
        {u.AutoSavePathEd, OptKey::AutoSavePath, Field::Text},
        {u.AutoSaveKeepSE, OptKey::AutoSaveKeep, Field::Spin, true,
         defaultNumber(OptKey::AutoSaveKeep)},
        {u.ftpEd, OptKey::Ftp, Field::TrimmedText},
        {u.ftpUEd, OptKey::FtpUser, Field::Secret},
        {u.ftpPEd, OptKey::FtpPassword, Field::Secret},

        {u.PrinterInvIDED, OptKey::PrinterInv, Field::Text},
        {u.PrinterDisplayNoED, OptKey::PrinterDisplay, Field::Text},
        {u.PrinterBarcodeNoED, OptKey::PrinterBarcode, Field::Text},

        // The customer display; the spin boxes' ranges bound what is stored.
        {u.DisplayLinesSE, DisplayKeys::Lines, Field::Spin, true, 2},
        {u.DisplayCharsSE, DisplayKeys::Chars, Field::Spin, true, 20},
        {u.PoleDisplayPortCB, DisplayKeys::SerialPort, Field::ComboText},
        {u.PoleDisplayBaudCB, DisplayKeys::SerialBaud, Field::ComboData, true, 9600},

        // The codes of shop scales.
        {u.ScaleGs1Chk, OptKey::ScaleGs1, Field::Check},
        {u.ScaleGs1PrefixED, OptKey::ScaleGs1Prefix, Field::TrimmedText},
        {u.ScaleGs1CodeDigitsSE, OptKey::ScaleGs1CodeDigits, Field::Spin, true,
         defaultNumber(OptKey::ScaleGs1CodeDigits)},
        {u.ScaleGs1KindCB, OptKey::ScaleGs1Kind, Field::ComboIndex},

        // The texts grids show for yes/no values.
        {u.YesED, kYesKey, Field::Text, true, 0, yesNo.value(0)},
        {u.NoED, kNoKey, Field::Text, true, 0, yesNo.value(1)},
    };
}

void TOptForm::loadField(const Field &f)
{
    const Options &o = options();
    const QString k = key(f.key);
    switch (f.kind) {
    case Field::Text:
    case Field::TrimmedText:
        // fallbackText replaces the stored text only when it is non-null and the key is absent. An
        // option stored as empty stays empty.
        static_cast<QLineEdit *>(f.widget)->setText(
            !f.fallbackText.isNull() && !o.contains(k) ? f.fallbackText : o.text(k));
        break;
    case Field::Secret:
        static_cast<QLineEdit *>(f.widget)->setText(o.secret(k));
        break;
    case Field::Check:
        static_cast<QCheckBox *>(f.widget)->setChecked(o.isOn(k));
        break;
    case Field::Spin:
        // Uses the stored number or fallbackNumber; QSpinBox clamps it to its range.
        static_cast<QSpinBox *>(f.widget)->setValue(o.number(k, f.fallbackNumber));
        break;
    case Field::Time: {
        QTime time = parseTime(o.text(k));
        // A stored time that cannot be read falls back to the default text of the same key.
        if (!time.isValid())
            time = parseTime(Options::defaultText(k));
        static_cast<QTimeEdit *>(f.widget)->setTime(time);
        break;
    }
    case Field::ComboIndex: {
        auto *combo = static_cast<QComboBox *>(f.widget);
        // Keeps the stored index within the items: 5 with three items gives 2, and a negative
        // value gives 0.
        combo->setCurrentIndex(std::clamp(o.number(k, 0), 0, combo->count() - 1));
        break;
    }
    case Field::ComboText:
        static_cast<QComboBox *>(f.widget)->setCurrentText(o.text(k).trimmed());
        break;
    case Field::ComboData: {
        auto *combo = static_cast<QComboBox *>(f.widget);
        const int value = o.number(k, f.fallbackNumber);
        int index = combo->findData(value);
        // A stored value not among the items, such as 14400 baud, is added as an item, so it is
        // shown and saved back instead of being replaced.
        if (index < 0) {
            combo->addItem(QString::number(value), value);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
        break;
    }
    }
}

void TOptForm::saveField(const Field &f) const
{
    Options &o = options();
    const QString k = key(f.key);
    switch (f.kind) {
    case Field::Text:
        o.setText(k, static_cast<QLineEdit *>(f.widget)->text());
        break;
    case Field::TrimmedText:
        o.setText(k, static_cast<QLineEdit *>(f.widget)->text().trimmed());
        break;
    case Field::Secret:
        o.setSecret(k, static_cast<QLineEdit *>(f.widget)->text());
        break;
    case Field::Check:
        o.setOn(k, static_cast<QCheckBox *>(f.widget)->isChecked());
        break;
    case Field::Spin:
        o.setNumber(k, static_cast<QSpinBox *>(f.widget)->value());
        break;
    case Field::Time:
        // Always written with seconds, e.g. 07:30:00, which parseTime reads back with its first
        // format.
        o.setText(k,
                  static_cast<QTimeEdit *>(f.widget)->time().toString(QStringLiteral("HH:mm:ss")));
        break;
    case Field::ComboIndex:
        o.setNumber(k, static_cast<QComboBox *>(f.widget)->currentIndex());
        break;
    case Field::ComboText:
        o.setText(k, static_cast<QComboBox *>(f.widget)->currentText().trimmed());
        break;
    case Field::ComboData:
        o.setNumber(k, static_cast<QComboBox *>(f.widget)->currentData().toInt());
        break;
    }
}

void TOptForm::fromOptions()
{
    // The serial ports present now are the choices of the display's port.
    m_ui->PoleDisplayPortCB->clear();
    m_ui->PoleDisplayPortCB->addItem(QString()); // no serial display
    // The port list is read again at every opening, so ports plugged in since then appear.
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        m_ui->PoleDisplayPortCB->addItem(port.portName());
    for (const Field &f : fields())
        loadField(f);
    // An empty folder means the backup folder of the data folder.
    m_ui->AutoSavePathEd->setPlaceholderText(tr("Empty: the backup folder in the data folder"));
    // The number of screens Qt reports at this moment.
    m_ui->DisplayeEd->setText(QString::number(QGuiApplication::screens().size()));

    // The header texts of every company, the open company's shown first.
    m_headers.clear();
    // Headers are read fresh from Companies at each opening, discarding edits from an earlier
    // opening that OK did not save.
    for (const Company &company : Companies::all())
        m_headers.insert(company.number, Companies::header(company.number));
    const Company *open = Companies::byPrefix(appState().DataPrefix);
    // Falls back to company 1 when the data prefix matches no company. An item that is not found
    // (-1) becomes the first item below.
    const int shown = m_ui->CompanyCB->findData(open ? open->number : 1);
    // Reset before the switch; showCompanyHeader sets it again below.
    m_shownCompany = 0;
    {
        // Blocking the combo keeps its handler from running keepCompanyHeader, which would copy
        // the edits' old texts over the headers just read.
        const QSignalBlocker blocked(m_ui->CompanyCB);
        m_ui->CompanyCB->setCurrentIndex(std::max(0, shown));
    }
    showCompanyHeader(m_ui->CompanyCB->currentData().toInt());
}

void TOptForm::showCompanyHeader(int number)
{
    // A number missing from m_headers gives an empty header, which clears the edits.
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
    // Nothing is kept while the shown number is not in the map, such as 0 when no company has that
    // number.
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
    // Reset on each call, so optionKeys lists the first bill number only when this call stored it.
    m_firstBillChanged = false;
    // The first numbers belong to the open year: a past year keeps its own.
    const QString firstBill = m_ui->FirstBillNo->text().trimmed();
    if (firstBill != o.text(key(OptKey::FirstBillNo))) {
        // A change made while a past year is open is undone in the edit and makes the result
        // false. The remaining options are still written below.
        if (ShowCurYearErrorIfPast(this)) {
            m_ui->FirstBillNo->setText(o.text(key(OptKey::FirstBillNo)));
            accepted = false;
        } else {
            o.setText(key(OptKey::FirstBillNo), firstBill);
            m_firstBillChanged = true;
        }
    }

    // Only entries flagged saved are written. Text keeps spaces at the ends, while TrimmedText
    // drops them.
    for (const Field &f : fields())
        if (f.saved)
            saveField(f);

    // The edits for the company shown now are copied into m_headers before the comparison.
    keepCompanyHeader();
    // Only headers that differ from the stored ones are written, so untouched companies are left
    // alone.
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
    for (const Field &f : fields())
        if (f.saved)
            keys << key(f.key);
    for (const Company &company : Companies::all())
        for (const char *field : kHeaderFields) {
            // Only header keys present in the options are listed, so a company with no stored text
            // adds no key.
            const QString k = Companies::headerKey(company.number, key(field));
            if (options().contains(k))
                keys << k;
        }
    return keys;
}

QString TOptForm::yesNoTexts() const
{
    // Stored as "yes;no", the form that fields() splits back at ';'.
    return m_ui->YesED->text() + QLatin1Char(';') + m_ui->NoED->text();
}

void TOptForm::OkBtnClick()
{
    // The open company's header is taken before toOptions writes the new texts, so the comparison
    // below shows whether it changed.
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
        // A failed design write is reported, but the options are still saved and the window still
        // closes.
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
    // Closes without writing anything. The next programmatic show reloads the options, so edits
    // not confirmed by OK are lost.
    close();
}

void TOptForm::showEvent(QShowEvent *event)
{
    // Every opening starts from the options in memory.
    if (!event->spontaneous()) {
        // Runs only for shows the program makes. Spontaneous shows from the window system, such as
        // restoring from minimized, skip it and keep the edits in progress.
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
