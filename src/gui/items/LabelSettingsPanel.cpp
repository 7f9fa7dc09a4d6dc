/*
 * Builds the settings panel of one label from its designer form. It fills the symbology box from
 * the labels core, the colour box with sixteen fixed colours and the language box with two names.
 * The bar colour lives as colour data on the colour box entries: barColor reads the current
 * entry's data, and setBarColor finds an entry or appends one, so a colour read from a file can
 * always be selected.
 */
#include "gui/items/LabelSettingsPanel.h"

#include "core/items/Labels.h"
#include "ui_LabelSettingsPanel.h"

#include <QEvent>
#include <QPixmap>

namespace {

// The colours of the colour box; another colour of the file is added to it.
const Qt::GlobalColor kColors[] = {Qt::black,    Qt::darkRed,     Qt::darkGreen, Qt::darkYellow,
                                   Qt::darkBlue, Qt::darkMagenta, Qt::darkCyan,  Qt::gray,
                                   Qt::darkGray, Qt::red,         Qt::green,     Qt::yellow,
                                   Qt::blue,     Qt::magenta,     Qt::cyan,      Qt::white};

// Each entry shows a 16 by 16 swatch and the colour's name, and stores the QColor itself as item
// data; currentData and findData work on that data.
void addColor(QComboBox *box, const QColor &color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    box->addItem(QIcon(swatch), color.name(), color);
}

} // namespace

LabelSettingsPanel::LabelSettingsPanel(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::LabelSettingsPanel>())
{
    m_ui->setupUi(this);
    m_ui->BarKindSp->addItems(Labels::symbologyNames());
    for (Qt::GlobalColor c : kColors)
        addColor(m_ui->ColorBox1, QColor(c));
    m_ui->LangCB->addItems({QStringLiteral("عربي"), QStringLiteral("English")});
}

LabelSettingsPanel::~LabelSettingsPanel() = default;

QColor LabelSettingsPanel::barColor() const
{
    const QColor c = m_ui->ColorBox1->currentData().value<QColor>();
    // An empty box, or an entry without colour data, gives black.
    return c.isValid() ? c : QColor(Qt::black);
}

void LabelSettingsPanel::setBarColor(const QColor &color)
{
    int at = m_ui->ColorBox1->findData(color);
    // findData compares the stored QColor. A colour not among the entries is appended, and the new
    // last index is chosen.
    if (at < 0) {
        addColor(m_ui->ColorBox1, color);
        at = m_ui->ColorBox1->count() - 1;
    }
    m_ui->ColorBox1->setCurrentIndex(at);
}

void LabelSettingsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
