#include "gui/items/StockPage.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "gui/items/StockModel.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "ui_StockPage.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

StockPage::StockPage(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_chk(dataModule)
    , m_ui(std::make_unique<Ui::StockPage>())
{
    m_ui->setupUi(this);
    m_model = new StockModel(dataModule, this);

    m_ui->UpToDateED->hide();
    m_ui->ReChkStoreBtn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    QTableView *grid = m_ui->CodeGRD;
    grid->setModel(m_model);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    const int widths[] = {130, 280, 100, 100, 70};
    for (int c = 0; c < StockModel::ColumnCount; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("CodeGRD"));

    // Rows still being read in chunks print and copy too.
    const GridPrinting::GridOf wholeGrid = [this] {
        m_model->finishLoading();
        return m_ui->CodeGRD;
    };
    GridPrinting::connectPrint(
        m_ui->PrintStoreBtn, wholeGrid, true, false, GridPrinting::Texts::stock,
        [this] { return GridPrinting::Texts::totalAmount() + m_ui->TotalAmounStoreEd->text(); });
    m_ui->TotalAmounStoreEd->setText(QStringLiteral("0"));

    connect(m_ui->CodeFind, &QLineEdit::textChanged, this, &StockPage::applyFilter);
    connect(m_ui->DownChk, &QCheckBox::toggled, this, &StockPage::applyFilter);
    connect(m_ui->UpToDateChk, &QCheckBox::clicked, this, &StockPage::UpToDateChkClick);
    connect(m_ui->UpToDateED, &QDateEdit::dateChanged, this, &StockPage::UpToDateEDChange);
    connect(m_ui->ReChkStoreBtn, &QPushButton::clicked, this, &StockPage::ReChkStoreBtnClick);
    connect(m_model, &StockModel::countChanged, this,
            [this](int rows) { m_ui->StoreCount->setText(QString::number(rows)); });
}

StockPage::~StockPage()
{
    // The grid and its model go while the form they answer to is still there.
    delete m_ui->CodeGRD;
    delete m_model;
}

void StockPage::printList()
{
    if (m_ui->PrintStoreBtn->isEnabled())
        m_ui->PrintStoreBtn->click();
}

void StockPage::retranslate()
{
    m_ui->retranslateUi(this);
    // Column titles and "Yes" / "No" follow the language too.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, StockModel::ColumnCount - 1);
    m_ui->CodeGRD->viewport()->update();
}

void StockPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StockPage::enterPage()
{
    refresh(false);
}

void StockPage::ReChkStoreBtnClick()
{
    refresh(true);
}

void StockPage::UpToDateChkClick()
{
    if (m_ui->UpToDateChk->isChecked()) {
        {
            const QSignalBlocker block(m_ui->UpToDateED);
            m_ui->UpToDateED->setDate(appState().WorkDate.isValid() ? appState().WorkDate
                                                                    : QDate::currentDate());
        }
        m_ui->UpToDateED->show();
        m_chk.setUpToDate(m_ui->UpToDateED->date());
    } else {
        m_ui->UpToDateED->hide();
        m_chk.setUpToDate({});
    }
    // A new limit is a new list: the recomputation knows it is stale.
    refresh(false);
}

void StockPage::UpToDateEDChange()
{
    if (!m_ui->UpToDateChk->isChecked())
        return;
    m_chk.setUpToDate(m_ui->UpToDateED->date());
    refresh(false);
}

void StockPage::applyFilter()
{
    m_model->setFilter(m_ui->CodeFind->text().trimmed(), m_ui->DownChk->isChecked());
}

void StockPage::refresh(bool force)
{
    // Store is rebuilt below: no reading from it meanwhile.
    m_model->stop();
    const bool ok = force ? m_chk.recalc() : m_chk.run();
    const int decimals = Money::decimals();
    m_model->setMoneyDecimals(decimals);
    m_ui->TotalAmounStoreEd->setText(ok ? Money::format(m_chk.totalValue(), decimals)
                                        : QStringLiteral("0"));
    if (!ok)
        MsgBox::error(this, tr("The stock could not be computed:") + u'\n' + m_chk.lastError());
    // Read again even when nothing was recomputed here: another part of the
    // program may have rebuilt Store since (it is the connection's one list).
    m_model->reload();
    if (m_model->loadFailed())
        MsgBox::error(this, tr("The stock list could not be read:") + u'\n' + m_model->loadError());
    applyFilter();
}

void StockPage::hideEvent(QHideEvent *event)
{
    // No reading left open while other pages may rebuild Store.
    m_model->finishLoading();
    QWidget::hideEvent(event);
}
