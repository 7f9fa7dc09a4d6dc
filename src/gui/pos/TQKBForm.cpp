/*
 * A window of 24 quick keys, each selling one catalogue item on the point-of-sale page. The
 * constructor wires the key buttons and the keyboard. Each time the window is shown, FormShow
 * reads the quick-key items once and fills the grid, the key labels and the two price strips. A
 * clicked button, a released key, or a key released in the start-number edit all reach
 * AddQuickKeyItem, which adds the item's code to the sale through PosPage. EnterKBClick finishes
 * the sale, and closing the window drops a sale left empty.
 */
#include "gui/pos/TQKBForm.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/Catalogue.h"
#include "core/pos/PosSale.h"
#include "core/shell/AppState.h"
#include "core/shell/Users.h"
#include "gui/pos/PosPage.h"
#include "gui/shell/Session.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TQKBForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

TQKBForm::TQKBForm(TDataFormSQL &dataModule, Session &session, PosPage &pos, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_data(dataModule)
    , m_session(session)
    , m_pos(pos)
    , m_ui(std::make_unique<Ui::TQKBForm>())
{
    m_ui->setupUi(this);
    // Index k-1 holds the button of key k, so kb21..kb212 are keys 13..24; keyCaption and
    // keyNumber use the same numbering.
    m_keys = {m_ui->kb1,  m_ui->kb2,  m_ui->kb3,  m_ui->kb4,   m_ui->kb5,   m_ui->kb6,
              m_ui->kb7,  m_ui->kb8,  m_ui->kb9,  m_ui->kb10,  m_ui->kb11,  m_ui->kb12,
              m_ui->kb21, m_ui->kb22, m_ui->kb23, m_ui->kb24,  m_ui->kb25,  m_ui->kb26,
              m_ui->kb27, m_ui->kb28, m_ui->kb29, m_ui->kb210, m_ui->kb211, m_ui->kb212};
    m_labels = {m_ui->lb1,  m_ui->lb2,  m_ui->lb3,  m_ui->lb4,  m_ui->lb5,  m_ui->lb6,
                m_ui->lb7,  m_ui->lb8,  m_ui->lb9,  m_ui->lb10, m_ui->lb11, m_ui->lb12,
                m_ui->lb13, m_ui->lb14, m_ui->lb15, m_ui->lb16, m_ui->lb17, m_ui->lb18,
                m_ui->lb19, m_ui->lb20, m_ui->lb21, m_ui->lb22, m_ui->lb23, m_ui->lb24};
    WindowPlace::attach(this);
    setWindowModality(Qt::ApplicationModal);
    // k is captured by value, so each button passes its own key number, e.g. kb21 at index 12
    // passes 13.
    for (int k = 1; k <= kKeys; ++k)
        connect(m_keys[k - 1], &QPushButton::clicked, this, [this, k] { AddQuickKeyItem(k); });
    // A fixed-width font keeps each price, padded to 8 characters in FormShow, under its own key.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    m_ui->PricesLB->setFont(mono);
    m_ui->PricesLB1->setFont(mono);
    // The first row holds the captions of the columns, one row per key follows.
    m_ui->sg->setRowCount(kKeys + 1);
    // The three columns are the key caption, the description and the rate.
    m_ui->sg->setColumnCount(3);
    // The panel shows only while CalcChk is checked, through the toggled handler below.
    m_ui->CalcPanel->hide();

    // Lets eventFilter see the key releases of the start-number edit while it has focus.
    m_ui->StartInvED->installEventFilter(this);
    connect(m_ui->EnterKB, &QPushButton::clicked, this, &TQKBForm::EnterKBClick);
    connect(m_ui->StartInvED, &QLineEdit::textChanged, this, &TQKBForm::StartInvEDChange);
    // Toggling on recomputes the total at once; while unchecked, StartInvEDChange returns without
    // touching it.
    connect(m_ui->CalcChk, &QCheckBox::toggled, this, [this](bool on) {
        m_ui->CalcPanel->setVisible(on);
        StartInvEDChange();
    });
    // The Enter button and label appear only after an item has been added and the sale is still
    // open.
    showEnter(false);
    // The grid's caption row is written here, after setRowCount created row 0, and again on each
    // language change.
    retranslate();
}

TQKBForm::~TQKBForm() = default;

// Keys 1..12 map to "F1".."F12", keys 13..21 to "1".."9" (e.g. 15 gives "3"), and keys 22..24 to
// "0", "-" and "=". Any other number gives an empty caption.
QString TQKBForm::keyCaption(int k)
{
    if (k >= 1 && k <= 12)
        return QStringLiteral("F%1").arg(k);
    if (k >= 13 && k <= 21)
        return QString::number(k - 12);
    switch (k) {
    case 22:
        return QStringLiteral("0");
    case 23:
        return QStringLiteral("-");
    case 24:
        return QStringLiteral("=");
    default:
        return QString();
    }
}

// The inverse of keyCaption relies on Qt's F1..F12 and 1..9 key codes being consecutive: e.g.
// Key_3 gives 3 - 1 + 13 = 15. The digit checks ignore modifiers, so keypad digits map as well.
// Keypad plus counts as the "=" key, and 0 means the key is not a quick key.
int TQKBForm::keyNumber(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return key - Qt::Key_F1 + 1;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_1 + 13;
    if (key == Qt::Key_0)
        return 22;
    if (key == Qt::Key_Minus)
        return 23;
    if (key == Qt::Key_Equal || (key == Qt::Key_Plus && (modifiers & Qt::KeypadModifier)))
        return 24;
    return 0;
}

void TQKBForm::changeEvent(QEvent *event)
{
    // retranslateUi only resets the designer's texts, so the grid captions set in code are written
    // again afterwards.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TQKBForm::retranslate()
{
    m_ui->sg->setItem(0, 0, new QTableWidgetItem(tr("Key")));
    m_ui->sg->setItem(0, 1, new QTableWidgetItem(tr("Description")));
    m_ui->sg->setItem(0, 2, new QTableWidgetItem(tr("Rate")));
}

void TQKBForm::showEnter(bool shown)
{
    m_ui->EnterKB->setVisible(shown);
    m_ui->EnterLB->setVisible(shown);
}

void TQKBForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

// Rebuilds every display from one catalogue read each time the window is shown. While the data
// module is closed, the previous contents stay as they are.
void TQKBForm::FormShow()
{
    if (!m_data.isOpen())
        return;
    const int decimals = m_pos.moneyDecimals();
    // Fresh empty items in every cell clear the texts of a previous show, and they ensure the
    // item() calls below never return null.
    for (int r = 1; r <= kKeys; ++r)
        for (int c = 0; c < 3; ++c)
            m_ui->sg->setItem(r, c, new QTableWidgetItem);
    // One reading gives the list (the first rows by key) and, for each key,
    // the item the key sells (its first by ItemID).
    const std::vector<QuickKeyItem> items = Catalogue(m_data).quickKeyItems();
    int row = 1;
    for (const QuickKeyItem &item : items) {
        // Items beyond the 24th are not listed.
        if (row > kKeys)
            break;
        m_ui->sg->item(row, 0)->setText(keyCaption(item.key));
        m_ui->sg->item(row, 1)->setText(item.description);
        m_ui->sg->item(row, 2)->setText(Money::format(item.rate, decimals));
        ++row;
    }
    showEnter(false);
    QString prices;
    QString prices1;
    // The labels and price strips go by key number, not list order: find_if takes the first item
    // carrying key k, and a key without an item gets an empty label and 8 spaces.
    for (int k = 1; k <= kKeys; ++k) {
        const auto onKey = std::find_if(items.begin(), items.end(),
                                        [k](const QuickKeyItem &item) { return item.key == k; });
        QString description;
        QString price;
        if (onKey != items.end()) {
            description = onKey->description;
            price = Money::format(onKey->rate, decimals);
        }
        // Keys 1..12 fill the upper price strip and keys 13..24 the lower one. Each price is
        // padded to 8 characters but is never cut.
        m_labels[k - 1]->setText(description);
        (k <= 12 ? prices : prices1) += price.leftJustified(8, u' ');
    }
    m_ui->PricesLB->setText(prices);
    m_ui->PricesLB1->setText(prices1);
    // A shown sale number of 0 leaves the label empty.
    m_ui->LastInvLB->setText(m_pos.shownSale() ? QString::number(m_pos.shownSale()) : QString());
    // The window counts as visible during showEvent, so the total is computed here if CalcChk is
    // checked.
    StartInvEDChange();
    // Focus goes to the window so released keys reach keyReleaseEvent.
    setFocus();
}

// Return and Enter finish the sale. Any key that keyNumber maps sells its item, and false is
// returned only for unmapped keys, so callers pass those on.
bool TQKBForm::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EnterKBClick();
        return true;
    }
    const int k = keyNumber(key, modifiers);
    if (k == 0)
        return false;
    AddQuickKeyItem(k);
    return true;
}

void TQKBForm::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat releases are skipped, so holding a key down sells its item once, on the real
    // release.
    if (event->isAutoRepeat() || !handleKey(event->key(), event->modifiers()))
        QWidget::keyReleaseEvent(event);
}

bool TQKBForm::eventFilter(QObject *watched, QEvent *event)
{
    // Keys typed into the total's start number also sell.
    if (watched == m_ui->StartInvED && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            handleKey(key->key(), key->modifiers());
    }
    // The event is never consumed, so the edit still receives its own release.
    return QWidget::eventFilter(watched, event);
}

// Out-of-range numbers and keys bound to no item (an empty code) do nothing.
void TQKBForm::AddQuickKeyItem(int k)
{
    if (k < 1 || k > kKeys)
        return;
    const QString code = Catalogue(m_data).quickKeyCode(k);
    if (code.isEmpty())
        return;
    // The label is refreshed after addCode, so it shows the sale number PosPage holds once the
    // code is added.
    m_pos.addCode(code);
    m_ui->LastInvLB->setText(QString::number(m_pos.shownSale()));
    // Users with the Coupon flag get every item finished at once (bill printed and InsBtnClick
    // called); others see Enter and finish the sale themselves.
    if (m_session.user().Coupon) {
        EnterKBClick();
        showEnter(false);
    } else {
        showEnter(true);
    }
    StartInvEDChange();
}

// The bill is printed through PosPage before InsBtnClick runs. The label and total are refreshed
// after both calls, so they show PosPage's state afterwards.
void TQKBForm::EnterKBClick()
{
    showEnter(false);
    m_pos.PrintBillActionExecute();
    m_pos.InsBtnClick();
    m_ui->LastInvLB->setText(QString::number(m_pos.shownSale()));
    StartInvEDChange();
}

// Runs only while CalcChk is checked and the window is visible. The field is first reset to 0.00,
// so a failed lookup shows zero rather than an old total.
void TQKBForm::StartInvEDChange()
{
    if (!m_ui->CalcChk->isChecked() || !isVisible())
        return;
    m_ui->TotalEd->setText(QStringLiteral("0.00"));
    bool isNumber = false;
    // Surrounding spaces are trimmed, so " 120 " gives 120. Text that is not a number, such as
    // "abc", makes the sum start from 0.
    const int start = m_ui->StartInvED->text().trimmed().toInt(&isNumber);
    bool ok = false;
    const double sum = m_pos.sale().cashSalesTotal(isNumber ? start : 0, &ok);
    if (ok)
        m_ui->TotalEd->setText(Money::format(sum, m_pos.moneyDecimals()));
}

// Ignored while the window is hidden; an id of 0 clears the label.
void TQKBForm::setLastInv(int invId)
{
    if (isVisible())
        m_ui->LastInvLB->setText(invId ? QString::number(invId) : QString());
}

// A current sale with no lines is dropped and the page entered again. The close is always
// accepted. A logged-in (CurUID not 0) point-of-sale user with the Qkb flag is then logged out.
void TQKBForm::closeEvent(QCloseEvent *event)
{
    // A sale opened here and left without lines is removed again.
    PosSale &sale = m_pos.sale();
    if (sale.currentSale() && sale.currentSaleIsEmpty()) {
        sale.dropEmptySale();
        m_pos.enterPage();
    }
    event->accept();
    const Users::User &user = m_session.user();
    if (appState().CurUID != 0 && user.UKind == Users::PointOfSale && user.Qkb)
        m_session.logOut();
}
