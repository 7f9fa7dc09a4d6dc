/*
 * Sets up the barcode label window for a main window and connects it to the codes page.
 * installBarcodeLabels creates one TBarForm per main window, which installed remembers until that
 * window is destroyed. It then puts a Barcode button and two checkboxes into the page's button row
 * after the spreadsheet button. The button opens the label for the current item; while the form is
 * visible in item mode, a new current row or a toggled checkbox rewrites the label. currentLabel
 * builds the code and lower text from the item's stored record.
 */
#include "gui/items/LabelInstall.h"

#include "core/data/TDataFormSQL.h"
#include "core/items/Catalogue.h"
#include "core/items/Labels.h"
#include "gui/items/CatalogueModel.h"
#include "gui/items/CataloguePage.h"
#include "gui/items/TBarForm.h"
#include "gui/shell/LayoutPlace.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/TUsersForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

QString caption(const char *text)
{
    return QCoreApplication::translate("LabelInstall", text);
}

// The controls on the codes page, translated with the page.
class LabelControls : public QObject
{
public:
    // Being a child of the button, it is deleted with it; it watches the button's LanguageChange
    // to set the three texts again.
    LabelControls(QPushButton *button, QCheckBox *rate, QCheckBox *description)
        : QObject(button)
        , m_button(button)
        , m_rate(rate)
        , m_description(description)
    {
        button->installEventFilter(this);
        retranslate();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button && event->type() == QEvent::LanguageChange)
            retranslate();
        return QObject::eventFilter(watched, event);
    }

private:
    void retranslate()
    {
        // QT_TRANSLATE_NOOP only marks the texts for extraction; caption translates them at run
        // time in the LabelInstall context.
        m_button->setText(caption(QT_TRANSLATE_NOOP("LabelInstall", "Barcode")));
        m_rate->setText(caption(QT_TRANSLATE_NOOP("LabelInstall", "Price In Bar")));
        m_description->setText(caption(QT_TRANSLATE_NOOP("LabelInstall", "Desc. In Bar")));
    }
    QPushButton *m_button;
    QCheckBox *m_rate, *m_description;
};

// The lower text of the current item's label, as the options of the page say.
bool currentLabel(TDataFormSQL &data, const CataloguePage *codes, QCheckBox *rate, QCheckBox *desc,
                  QString *code, QString *lower)
{
    const int id = codes->currentItemId();
    CatalogueItem item;
    // Returns false when there is no current item, the lookup fails or the code is blank; callers
    // then leave the form unchanged.
    if (id <= 0 || !Catalogue(data).item(id, &item) || item.code.trimmed().isEmpty())
        return false;
    static const QLocale numbers(QLocale::English);
    // The price as the item card shows it.
    const QString price = codes->pricesShown() ? numbers.toString(item.rate, 'f', 2) : QString();
    *code = item.code.trimmed();
    *lower =
        Labels::lowerText(item.description.trimmed(), price, rate->isChecked(), desc->isChecked());
    return true;
}

// The label window of each main window, so that a second call gives it.
QPointer<TBarForm> &installed(TStoreForm &window)
{
    // The static hash is keyed by main window. The destroyed connection is made only the first
    // time a window is seen, so each window gets exactly one cleanup. The QPointer value turns
    // null by itself if the form is deleted first.
    static QHash<const TStoreForm *, QPointer<TBarForm>> all;
    if (!all.contains(&window))
        QObject::connect(&window, &QObject::destroyed, [key = &window] { all.remove(key); });
    return all[&window];
}

} // namespace

TBarForm *installBarcodeLabels(TStoreForm &window, CataloguePage &page)
{
    QPointer<TBarForm> &present = installed(window);
    // A second call returns the existing form without adding the page controls again.
    if (present)
        return present;
    auto *form = new TBarForm(&window);
    present = form;
    form->setWindowFlag(Qt::Window);

    // The password connection is made only when a users form exists.
    if (TUsersForm *users = window.sessionControl().usersForm())
        QObject::connect(users, &TUsersForm::printPasswordRequested, form,
                         [form](const QString &password) { form->showForPassword(password); });

    CataloguePage *codes = &page;
    QTableView *grid = codes->itemsGrid();
    QPushButton *after = codes->spreadsheetButton();
    // Without the grid or the button, or when LayoutPlace::holding fails, the form is returned
    // without any controls on the page.
    if (!grid || !after)
        return form;
    int at = -1;
    if (!LayoutPlace::holding(codes, after, &at))
        return form;
    QWidget *parent = after->parentWidget();
    auto *rate = new QCheckBox(parent);
    rate->setObjectName(QStringLiteral("RateInBarChk"));
    auto *desc = new QCheckBox(parent);
    desc->setObjectName(QStringLiteral("DesInBarChk"));
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("BarCodeBtn"));
    // The translator object is a child of the button and needs no other owner.
    new LabelControls(button, rate, desc);
    LayoutPlace::after(codes, after, {button, rate, desc});

    TDataFormSQL &data = window.data();
    CatalogueModel *model = codes->model();
    // Enabled while there are items and the current one has a code.
    auto follow = [button, model, grid] {
        const CatalogueRow *r = model->rowAt(grid->currentIndex().row());
        button->setEnabled(model->rowCount() > 0 && r && !r->code.trimmed().isEmpty());
    };
    QObject::connect(model, &CatalogueModel::countChanged, button, follow);
    QObject::connect(model, &QAbstractItemModel::modelReset, button, follow);
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, button,
                     follow);
    // Sets the starting state before any of the signals fire.
    follow();

    QObject::connect(button, &QPushButton::clicked, form, [&data, codes, rate, desc, form] {
        QString code, lower;
        if (currentLabel(data, codes, rate, desc, &code, &lower))
            form->showForItem(code, lower);
    });
    // While it is open for an item, the label follows the current item.
    auto refresh = [&data, codes, rate, desc, form] {
        QString code, lower;
        // Rewrites the label only while the form is visible and in item mode; otherwise the form
        // keeps what it shows.
        if (form->isVisible() && form->isItemMode()
            && currentLabel(data, codes, rate, desc, &code, &lower))
            form->setItem(code, lower);
    };
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, form,
                     refresh);
    QObject::connect(rate, &QCheckBox::toggled, form, refresh);
    QObject::connect(desc, &QCheckBox::toggled, form, refresh);
    return form;
}
