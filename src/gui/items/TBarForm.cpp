/*
 * Dialog for designing and printing barcode labels. Every change to the label fields re-renders
 * the preview. During applySettings, the m_applying flag holds back these renders and one render
 * is done at the end. The settings are the sheet layout kept in m_settings together with the field
 * values, and they are read from a file on show. They are written back on hide, on print, on PDF
 * export and when the page design is accepted. Printing goes to a preview hook or a preview dialog
 * when the preview option is on, otherwise to the barcode printer named in the options, otherwise
 * to the form's own printer.
 */
#include "gui/items/TBarForm.h"

#include "core/data/AppDir.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "print/PrintOutput.h"
#include "print/ZintBarcode.h"
#include "ui_LabelDesignPanel.h"
#include "ui_LabelSettingsPanel.h"
#include "ui_TBarForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A function-local static, so one hook is shared by every form; while it is empty, the preview
// option opens a print preview dialog.
TBarForm::PreviewHook &previewHook()
{
    static TBarForm::PreviewHook h;
    return h;
}

} // namespace

// Installs the Zint painter only when the current barcode painter is not one already. m_fields and
// m_design point into the two panels. The design panel stays hidden until the design button is
// used, and the lower text gets its default before the first render.
TBarForm::TBarForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TBarForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this); // keyed by the object name the form gives
    // The labels need the real symbols, not the stand-in frame.
    if (!dynamic_cast<const ZintBarcode *>(&BarcodePainter::current()))
        installZintBarcodes();
    m_fields = &m_ui->SettingsPanel->ui();
    m_design = &m_ui->DesignPanel->ui();
    m_ui->DesignPanel->hide();
    m_fields->DEd->setText(tr("Description"));
    build();
}

TBarForm::~TBarForm() = default;

void TBarForm::setPreviewHook(PreviewHook hook)
{
    previewHook() = std::move(hook);
}

void TBarForm::build()
{
    // Skipped while applySettings is setting the fields, so a dozen field changes do not each
    // render; applySettings renders once at the end.
    auto rerender = [this] {
        if (!m_applying)
            render();
    };
    connect(m_fields->BarEd, &QLineEdit::textChanged, this, rerender);
    connect(m_fields->UEd, &QLineEdit::textChanged, this, rerender);
    connect(m_fields->DEd, &QLineEdit::textChanged, this, rerender);
    connect(m_fields->BarKindSp, &QComboBox::currentIndexChanged, this, rerender);
    connect(m_fields->ColorBox1, &QComboBox::currentIndexChanged, this, rerender);
    connect(m_fields->CSpn, &QSpinBox::valueChanged, this, rerender);
    connect(m_fields->ZomSpn, &QSpinBox::valueChanged, this, rerender);
    connect(m_fields->RatioSpn, &QSpinBox::valueChanged, this, rerender);
    connect(m_fields->WhiteOnRight, &QDoubleSpinBox::valueChanged, this, rerender);
    connect(m_fields->RSpn, &QSpinBox::valueChanged, this, [this] {
        if (!m_applying)
            RSpnChange();
    });
    connect(m_fields->UChk, &QCheckBox::toggled, this, rerender);
    connect(m_fields->DChk, &QCheckBox::toggled, this, rerender);
    // The weight handlers are not held back by m_applying. They check the weight before rendering,
    // so a corrected weight is in the image; the edit box checks only when editing ends, not on
    // each keystroke.
    connect(m_fields->WeightChk, &QCheckBox::toggled, this, [this] {
        checkWeight();
        render();
    });
    connect(m_fields->WeightEd, &QLineEdit::editingFinished, this, [this] {
        checkWeight();
        render();
    });
    connect(m_ui->PrintBtn, &QPushButton::clicked, this, &TBarForm::PrintBtnClick);
    connect(m_ui->PdfBtn, &QPushButton::clicked, this, &TBarForm::PdfBtnClick);
    connect(m_ui->SetupBtn, &QPushButton::clicked, this, &TBarForm::SetupBtnClick);
    connect(m_ui->DesignBtn, &QPushButton::clicked, this, &TBarForm::DesignBtnClick);
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_design->DesignOkBtn, &QPushButton::clicked, this, &TBarForm::DesignOkBtnClick);
    connect(m_design->DesignCancelBtn, &QPushButton::clicked, this,
            &TBarForm::DesignCancelBtnClick);

    // The form owns this printer and deletes it when the form is destroyed. It keeps the page
    // setup chosen in SetupBtnClick for the direct print branch.
    m_printer = new QPrinter(QPrinter::HighResolution);
    connect(this, &QObject::destroyed, this, [p = m_printer] { delete p; });

    // Both text boxes are ticked before applySettings; it then sets UChk from the settings, while
    // DChk stays ticked because it is not part of them.
    m_fields->UChk->setChecked(true);
    m_fields->DChk->setChecked(true);
    applySettings(m_settings);
}

void TBarForm::retranslate()
{
    // The texts of the fields and of the page design follow in their panels.
    m_ui->retranslateUi(this);
    // Puts the default lower text back only when the field is empty, so a text the user typed is
    // kept.
    if (m_fields->DEd->text().isEmpty())
        m_fields->DEd->setText(tr("Description"));
}

void TBarForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The language choice follows the interface language.
        m_fields->LangCB->setCurrentIndex(appState().IsArabic ? 0 : 1);
    }
    QDialog::changeEvent(event);
}

// -- the settings file --------------------------------------------------------

void TBarForm::setSettingsPath(const QString &path)
{
    m_settingsPath = path;
}

QString TBarForm::settingsPath() const
{
    // An explicitly set path wins; otherwise the file lives in the application directory, or in
    // the default directory when that is empty.
    if (!m_settingsPath.isEmpty())
        return m_settingsPath;
    const QString dir = appState().AppDir.isEmpty() ? AppDir::defaultDir() : appState().AppDir;
    return Labels::Settings::fileName(dir);
}

void TBarForm::loadSettings()
{
    // Starts from the current values and applies what s holds after open, whether or not open
    // succeeded; a failure only adds a warning.
    Labels::Settings s = settings();
    QString error;
    if (!s.open(settingsPath(), &error))
        MsgBox::warning(this, error);
    applySettings(s);
}

void TBarForm::saveSettings()
{
    QString error;
    if (!settings().save(settingsPath(), &error))
        MsgBox::warning(this, error);
}

Labels::Settings TBarForm::settings() const
{
    Labels::Settings s = m_settings; // the page of the sheet
    s.upperText = m_fields->UEd->text();
    s.columns = m_fields->CSpn->value();
    s.rows = m_fields->RSpn->value();
    s.symbology = m_fields->BarKindSp->currentIndex();
    // The colour is stored as a value given by LabelSheet::valueOf, and applySettings turns it
    // back with colorOf.
    s.barColor = LabelSheet::valueOf(m_ui->SettingsPanel->barColor());
    s.zoom = m_fields->ZomSpn->value();
    s.ratio = m_fields->RatioSpn->value();
    // Any combo index other than 0 is stored as language 1.
    s.language = m_fields->LangCB->currentIndex() == 0 ? 0 : 1;
    s.stretch = m_fields->StChk->isChecked();
    s.upperOn = m_fields->UChk->isChecked();
    s.whiteOnRight = m_fields->WhiteOnRight->value();
    return s;
}

void TBarForm::applySettings(const Labels::Settings &s)
{
    m_settings = s;
    // Set before the first field changes and cleared before render, so the final render does run.
    m_applying = true;
    m_fields->UEd->setText(s.upperText);
    m_fields->CSpn->setValue(s.columns);
    m_fields->RSpn->setValue(s.rows);
    m_fields->BarKindSp->setCurrentIndex(s.symbology);
    m_ui->SettingsPanel->setBarColor(LabelSheet::colorOf(s.barColor));
    m_fields->ZomSpn->setValue(s.zoom);
    m_fields->RatioSpn->setValue(s.ratio);
    m_fields->LangCB->setCurrentIndex(s.language == 0 ? 0 : 1);
    m_fields->StChk->setChecked(s.stretch);
    m_fields->UChk->setChecked(s.upperOn);
    m_fields->WhiteOnRight->setValue(s.whiteOnRight);
    m_applying = false;
    render();
}

// -- the label ------------------------------------------------------------------

void TBarForm::setItem(const QString &code, const QString &lowerText)
{
    m_fields->BarEd->setText(code);
    m_fields->DEd->setText(lowerText);
}

void TBarForm::showForItem(const QString &code, const QString &lowerText)
{
    m_showCode = true;
    m_itemMode = true;
    m_fields->BarEd->setEchoMode(QLineEdit::Normal);
    m_fields->BarEd->setVisible(false);
    m_fields->BarLB->setVisible(false);
    m_fields->LangCB->setVisible(false);
    m_fields->LangLB->setVisible(false);
    setItem(code, lowerText);
    show();
    raise();
    activateWindow();
}

void TBarForm::showForPassword(const QString &password)
{
    m_showCode = false;
    m_itemMode = false;
    // The password is printed in bars only, never shown in clear.
    m_fields->BarEd->setEchoMode(QLineEdit::Password);
    m_fields->BarEd->setVisible(true);
    m_fields->BarLB->setVisible(true);
    m_fields->LangCB->setVisible(false);
    m_fields->LangLB->setVisible(false);
    m_fields->BarEd->setText(password);
    show();
    raise();
    activateWindow();
}

// The bar data comes from the code field, with the weight encoded in when the weight box is
// ticked. The bar height comes from the sheet's top and bottom margins and the row count.
LabelContent TBarForm::content() const
{
    LabelContent c;
    c.data = Labels::encodedData(m_fields->BarEd->text(), m_fields->WeightChk->isChecked(),
                                 m_fields->WeightEd->text())
                 .data;
    c.showCode = m_showCode;
    c.upperText = m_fields->UEd->text();
    c.upperOn = m_fields->UChk->isChecked();
    c.lowerText = m_fields->DEd->text();
    c.lowerOn = m_fields->DChk->isChecked();
    c.symbology = m_fields->BarKindSp->currentIndex();
    c.zoom = m_fields->ZomSpn->value();
    c.ratio = m_fields->RatioSpn->value();
    c.color = m_ui->SettingsPanel->barColor();
    c.whiteOnRight = m_fields->WhiteOnRight->value();
    c.barHeight =
        Labels::barHeight(m_settings.topMargin, m_settings.bottomMargin, m_fields->RSpn->value());
    return c;
}

// Only with the weight box ticked. An invalid weight shows the encoder's message and is replaced
// with its corrected weight; setText does not emit editingFinished, so this does not run again.
void TBarForm::checkWeight()
{
    if (!m_fields->WeightChk->isChecked())
        return;
    const Labels::Encoded e =
        Labels::encodedData(m_fields->BarEd->text(), true, m_fields->WeightEd->text());
    if (e.weightOk)
        return;
    MsgBox::error(this, e.message);
    m_fields->WeightEd->setText(e.fixedWeight);
}

void TBarForm::render()
{
    const LabelContent c = content();
    m_image = LabelSheet::renderLabel(c);
    // The error label is cleared when there is no data, and otherwise shows whatever symbolError
    // reports for the label.
    m_ui->ErrorLB->setText(c.data.isEmpty() ? QString() : LabelSheet::symbolError(c));
    QPixmap shown = QPixmap::fromImage(m_image);
    // Images larger than the preview area are scaled down to fit with their aspect ratio kept;
    // smaller ones are shown at their own size.
    if (shown.width() > m_ui->BarImage->width() || shown.height() > m_ui->BarImage->height())
        shown = shown.scaled(m_ui->BarImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ui->BarImage->setPixmap(shown);
}

void TBarForm::RSpnChange()
{
    // The rows set the bar height (content() computes it) and the label band.
    render();
}

// The sheet combines the current label content with the full settings, including the page design.
Print::Report TBarForm::sheetReport() const
{
    return LabelSheet::sheet(content(), settings());
}

// -- printing -------------------------------------------------------------------

void TBarForm::PrintBtnClick()
{
    // Refreshes the preview; the report itself is built from content() and settings(), not from
    // m_image.
    render();
    // The settings a sheet was printed with are kept at once, not only when
    // the window closes.
    saveSettings();
    const Print::Report report = sheetReport();
    // The preview option comes first and skips both real printers. A set hook takes the report
    // instead of the dialog.
    if (options().isOn(QString::fromLatin1(OptKey::Preview))) {
        if (previewHook()) {
            previewHook()(report);
            return;
        }
        // The preview uses a fresh printer set up from the report, not m_printer, so its page
        // setup is not changed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(report.title);
        PrintOutput::applyPageSetup(report, printer);
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setWindowTitle(report.title);
        // The report is painted again on each repaint request of the dialog.
        connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                [&report](QPrinter *p) { PrintOutput::paint(report, *p); });
        dialog.exec();
        return;
    }
    // An empty printer name in the options falls through to the form's own printer.
    const QString name = options().text(QString::fromLatin1(OptKey::PrinterBarcode));
    if (!name.isEmpty()) {
        // The barcode printer of the options, never another one.
        const PrintOutput::Result r = PrintOutput::printOn(report, name);
        if (!r.printed)
            MsgBox::warning(this, r.message);
        return;
    }
    // The printer of the label sheet ("S"), at once.
    if (PrintOutput::print(report, *m_printer) <= 0)
        MsgBox::warning(this, tr("The labels could not be printed."));
}

void TBarForm::SetupBtnClick()
{
    // The sheet's page setup is applied first, so the dialog opens on that page; the choices stay
    // in m_printer for later direct prints.
    PrintOutput::applyPageSetup(sheetReport(), *m_printer);
    FileDialogs::print(this, m_printer);
}

void TBarForm::PdfBtnClick()
{
    const QString file =
        FileDialogs::saveFileName(this, tr("Save the labels as PDF"), QString(), tr("PDF (*.pdf)"));
    // An empty name means the save dialog was cancelled; nothing is rendered or saved then.
    if (file.isEmpty())
        return;
    render();
    saveSettings();
    QString error;
    if (!PrintOutput::writePdf(sheetReport(), file, &error))
        MsgBox::error(this, error);
}

// -- the page design ------------------------------------------------------------

void TBarForm::DesignBtnClick()
{
    // The design fields are filled from m_settings each time the panel opens, so edits left by a
    // cancel are discarded.
    m_design->TopMarginSE->setValue(m_settings.topMargin);
    m_design->LeftMarginSE->setValue(m_settings.leftMargin);
    m_design->RightMarginSE->setValue(m_settings.rightMargin);
    m_design->BottomMarginSE->setValue(m_settings.bottomMargin);
    m_design->ColumnSpaceSE->setValue(m_settings.columnSpace);
    m_design->PageWidthSE->setValue(m_settings.pageWidth);
    m_design->PageHeightSE->setValue(m_settings.pageHeight);
    m_ui->DesignPanel->show();
}

void TBarForm::DesignOkBtnClick()
{
    m_settings.topMargin = m_design->TopMarginSE->value();
    m_settings.leftMargin = m_design->LeftMarginSE->value();
    m_settings.rightMargin = m_design->RightMarginSE->value();
    m_settings.bottomMargin = m_design->BottomMarginSE->value();
    m_settings.columnSpace = m_design->ColumnSpaceSE->value();
    m_settings.pageWidth = m_design->PageWidthSE->value();
    m_settings.pageHeight = m_design->PageHeightSE->value();
    // The settings are saved at once and the label is re-rendered, since the margins feed the bar
    // height.
    saveSettings();
    m_ui->DesignPanel->hide();
    render();
}

void TBarForm::DesignCancelBtnClick()
{
    // Nothing is copied back, so m_settings keeps its earlier page design.
    m_ui->DesignPanel->hide();
}

// -- window ---------------------------------------------------------------------

void TBarForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program reload the settings; spontaneous shows from the window
    // system, such as restoring from minimized, do not.
    if (!event->spontaneous())
        loadSettings();
}

void TBarForm::hideEvent(QHideEvent *event)
{
    // Likewise only a hide requested by the program saves the settings.
    if (!event->spontaneous())
        saveSettings();
    QDialog::hideEvent(event);
}

void TBarForm::mousePressEvent(QMouseEvent *event)
{
    // Keeps the press point's offset from the frame's top-left corner. For example, a press at
    // (500, 300) with the frame at (400, 250) gives (100, 50); dragging to (520, 310) then moves
    // the window to (420, 260).
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void TBarForm::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging the background moves the window.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragFrom);
    QDialog::mouseMoveEvent(event);
}
