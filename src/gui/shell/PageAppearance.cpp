/*
 * Reads and writes the colours, fonts and side-panel widths of the main window's pages in the
 * global options, and applies them to widgets their creators registered. A page maps to its option
 * keys through its panel name, the invoices page through the current document kind instead. load
 * pushes every stored value onto the page control, each page's panel, the colour and main-font
 * followers and the panel widths; the change and reset actions store a picked value and apply it
 * at once; savePanelWidths copies the widths of visible panels back into the options. Registered
 * widgets are held by QPointer, so destroyed ones are skipped.
 */
#include "gui/shell/PageAppearance.h"

#include "core/shell/Options.h"
#include "gui/shell/PickDialogs.h"
#include "gui/shell/StorePages.h"

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>

namespace {

// Document kinds run from 0 to 5; setDocumentKind ignores any other value.
constexpr int kDocumentKinds = 6;

// The chooser captions are those of the actions.
QString actionCaption(const char *text)
{
    // The text is translated in the TStoreForm context, so it must match that context's source
    // text exactly or it shows untranslated.
    return QCoreApplication::translate("TStoreForm", text);
}

qint64 storedNumber(const QString &key, bool *ok)
{
    // ok is false when the trimmed text is empty or not a whole number, and callers then skip the
    // option.
    return options().text(key).trimmed().toLongLong(ok);
}

} // namespace

// The window parents this object; note and window are kept as raw pointers and must outlive it.
PageAppearance::PageAppearance(QTabWidget *note, QWidget *window)
    : QObject(window)
    , m_note(note)
    , m_window(window)
{ }

// Pages not listed here, the invoices page among them, get an empty name, which colorKey, fontKey
// and panel take as having no appearance of their own.
QString PageAppearance::panelName(int page)
{
    switch (page) {
    case StorePages::POS:
        return QStringLiteral("POSPanel");
    case StorePages::Sum:
        return QStringLiteral("CalcPanel");
    case StorePages::ItemCode:
        return QStringLiteral("CodePanel");
    case StorePages::Store:
        return QStringLiteral("StorePanel");
    case StorePages::Pay:
        return QStringLiteral("PayPanel");
    case StorePages::Credit:
        return QStringLiteral("CreditPanel");
    case StorePages::Old:
        return QStringLiteral("OldPanel");
    case StorePages::Employee:
        return QStringLiteral("EmpPanel");
    case StorePages::Names:
        return QStringLiteral("AddPanel");
    case StorePages::Cash:
        return QStringLiteral("CashPanel");
    case StorePages::Dept:
        return QStringLiteral("DebitPanel");
    case StorePages::Rep:
        return QStringLiteral("PrepPanel");
    default:
        return {};
    }
}

QString PageAppearance::colorKey(int page) const
{
    // Example: with document kind 3 the invoices page's colour key is SalesColor3, so each kind
    // keeps its own colour.
    if (page == StorePages::Purchase)
        return QStringLiteral("SalesColor%1").arg(m_kind);
    const QString name = panelName(page);
    // Example: the item code page gives CodePanel.color; a page without a panel name gives an
    // empty key, which every apply, change and reset method ignores.
    return name.isEmpty() ? QString() : name + QStringLiteral(".color");
}

QString PageAppearance::fontKey(int page) const
{
    if (page == StorePages::Purchase)
        return QStringLiteral("SalesFont%1").arg(m_kind);
    // The point of sale and the preparation page keep the main font.
    if (page == StorePages::POS || page == StorePages::Rep)
        return {};
    const QString name = panelName(page);
    return name.isEmpty() ? QString() : name + QStringLiteral(".font");
}

QWidget *PageAppearance::panel(int page) const
{
    // widget() is null for an index outside the tab control, so such pages yield no panel.
    QWidget *pageWidget = m_note->widget(page);
    if (!pageWidget)
        return nullptr;
    if (page != StorePages::Purchase && panelName(page).isEmpty())
        return nullptr;
    // A registered panel wins; once destroyed, its QPointer reads null and the page widget itself
    // is used.
    if (QWidget *registered = m_panels.value(page))
        return registered;
    return pageWidget;
}

void PageAppearance::registerPanel(int page, QWidget *panel)
{
    // A second registration for the same page replaces the first.
    m_panels.insert(page, panel);
}

void PageAppearance::registerColorFollower(int page, QWidget *widget)
{
    // Any number of followers per page is kept, in registration order, duplicates included.
    m_colorFollowers.append({page, widget});
}

void PageAppearance::registerMainFontFollower(QWidget *widget)
{
    m_fontFollowers.append(widget);
}

void PageAppearance::registerWidthPanel(const QString &key, QWidget *panel)
{
    // A key outside panelWidthKeys is stored but never loaded or saved.
    m_widthPanels.insert(key, panel);
}

void PageAppearance::setDocumentKind(int kind)
{
    // An out-of-range kind or the current kind changes nothing, so repeating a request does not
    // reset the panel.
    if (kind < 0 || kind >= kDocumentKinds || kind == m_kind)
        return;
    m_kind = kind;
    QWidget *widget = panel(StorePages::Purchase);
    if (!widget)
        return;
    // A kind without a colour or font of its own shows the standard ones.
    if (!options().contains(colorKey(StorePages::Purchase))) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        widget->setPalette(palette);
    }
    // storedFont serves here only as a test for a stored font; the font it returns is discarded.
    if (!storedFont(fontKey(StorePages::Purchase), widget->font()))
        widget->setFont(QFont());
    // applyColor and applyFont return early when nothing is stored, which is why the resets above
    // must come first, or the previous kind's look would remain.
    applyColor(widget, colorKey(StorePages::Purchase));
    applyFont(widget, fontKey(StorePages::Purchase));
}

// -- stored forms -----------------------------------------------------------

qint64 PageAppearance::colorNumber(const QColor &color)
{
    // Alpha is dropped. Example: red 10, green 20, blue 30 gives 10 + 5120 + 1966080 = 1971210.
    return qint64(color.red()) + qint64(color.green()) * 256 + qint64(color.blue()) * 65536;
}

QColor PageAppearance::colorFromNumber(qint64 number)
{
    // Any number outside 0 to 0xFFFFFF is read as a system colour through the application palette;
    // an unlisted index falls back to the window colour.
    if (number < 0 || number > 0xFFFFFF) {
        // A system colour: its index is the low byte.
        const QPalette system = QApplication::palette();
        switch (number & 0xFF) {
        case 5:
            return system.color(QPalette::Base); // window background
        case 8:
            return system.color(QPalette::Text); // window text
        case 15:
            return system.color(QPalette::Button); // button face
        default:
            return system.color(QPalette::Window);
        }
    }
    // The inverse of colorNumber: 1971210 gives red 10, green 20, blue 30 again.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QString PageAppearance::fontStyle(const QFont &font)
{
    // Example: a bold italic font gives "FS:BI", a plain one just "FS:".
    QString style = QStringLiteral("FS:");
    if (font.bold())
        style += QLatin1Char('B');
    if (font.italic())
        style += QLatin1Char('I');
    if (font.underline())
        style += QLatin1Char('U');
    return style;
}

void PageAppearance::storeFont(const QString &key, const QFont &font, const QColor &color)
{
    options().setText(key + QStringLiteral(".Name"), font.family());
    // A font sized in pixels reports a point size of -1, so no size is written and any size stored
    // earlier stays.
    const int points = qRound(font.pointSizeF());
    if (points > 0)
        options().setNumber(key + QStringLiteral(".Size"), points);
    options().setNumber(key + QStringLiteral(".Color"), colorNumber(color));
    options().setText(key + QStringLiteral(".Style"), fontStyle(font));
}

std::optional<QFont> PageAppearance::storedFont(const QString &key, const QFont &base,
                                                QColor *color)
{
    const QString name = key + QStringLiteral(".Name");
    const QString size = key + QStringLiteral(".Size");
    const QString colour = key + QStringLiteral(".Color");
    const QString style = key + QStringLiteral(".Style");
    // A stored colour alone does not count: without a name, size or style, nothing is returned.
    if (!options().contains(name) && !options().contains(size) && !options().contains(style))
        return std::nullopt;
    QFont font = base;
    // A missing or blank name keeps the base family; a missing, non-numeric or non-positive size
    // keeps the base size.
    if (options().contains(name) && !options().text(name).trimmed().isEmpty())
        font.setFamily(options().text(name).trimmed());
    bool ok = false;
    const int points = options().text(size).trimmed().toInt(&ok);
    if (ok && points > 0)
        font.setPointSize(points);
    if (options().contains(style)) {
        // mid(3) drops the "FS:" prefix; each flag is set or cleared, so a stored "FS:" clears the
        // base font's bold, italic and underline.
        const QString flags = options().text(style).trimmed().mid(3).toUpper();
        font.setBold(flags.contains(QLatin1Char('B')));
        font.setItalic(flags.contains(QLatin1Char('I')));
        font.setUnderline(flags.contains(QLatin1Char('U')));
    }
    // A missing or non-numeric colour leaves *color as the caller passed it.
    if (color && options().contains(colour)) {
        const qint64 number = storedNumber(colour, &ok);
        if (ok)
            *color = colorFromNumber(number);
    }
    return font;
}

// -- applying ---------------------------------------------------------------

void PageAppearance::applyColor(QWidget *widget, const QString &key)
{
    // A missing key or a non-numeric value leaves the widget as it is, without a message.
    if (!widget || key.isEmpty() || !options().contains(key))
        return;
    bool ok = false;
    const qint64 number = storedNumber(key, &ok);
    if (!ok)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colorFromNumber(number));
    widget->setPalette(palette);
    // Without this, a child widget does not paint its palette's Window colour behind itself and
    // the stored colour would not show.
    widget->setAutoFillBackground(true);
}

void PageAppearance::applyFont(QWidget *widget, const QString &key)
{
    if (!widget || key.isEmpty())
        return;
    // The current text colour is the default, so a font stored without a colour keeps the widget's
    // text colour.
    QColor color = widget->palette().color(QPalette::WindowText);
    const std::optional<QFont> font = storedFont(key, widget->font(), &color);
    if (!font)
        return;
    widget->setFont(*font);
    QPalette palette = widget->palette();
    // Both roles are set so that plain widgets and text-entry widgets take the same colour.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void PageAppearance::load()
{
    // The main font goes to the page control and every live main-font follower, but only when one
    // is stored.
    if (const auto font = storedFont(QStringLiteral("TNote.font"), m_note->font())) {
        m_note->setFont(*font);
        for (QWidget *follower : std::as_const(m_fontFollowers))
            if (follower)
                follower->setFont(*font);
    }
    // Every tab is visited; pages without keys or widgets fall through the empty-key and null
    // checks in applyColor and applyFont.
    for (int page = 0; page < m_note->count(); ++page) {
        QWidget *widget = panel(page);
        applyColor(widget, colorKey(page));
        applyFont(widget, fontKey(page));
        applyColorToFollowers(page);
    }
    loadPanelWidths();
}

void PageAppearance::applyColorToFollowers(int page)
{
    const QString key = colorKey(page);
    for (const auto &[followed, follower] : std::as_const(m_colorFollowers))
        if (followed == page && follower)
            applyColor(follower, key);
}

void PageAppearance::changeColor(int page)
{
    QWidget *widget = panel(page);
    const QString key = colorKey(page);
    if (!widget || key.isEmpty())
        return;
    // The picker opens on the panel's current colour; cancelling returns nothing and stores
    // nothing.
    const std::optional<QColor> color = PickDialogs::color(
        m_window, widget->palette().color(QPalette::Window), actionCaption("Change Colour"));
    if (!color)
        return;
    // Stored before applying because applyColor reads the value back from the options.
    options().setNumber(key, colorNumber(*color));
    applyColor(widget, key);
    applyColorToFollowers(page);
}

void PageAppearance::resetColor(int page)
{
    QWidget *widget = panel(page);
    const QString key = colorKey(page);
    if (!widget || key.isEmpty())
        return;
    // The reset stores the system-colour number, which colorFromNumber maps through the
    // application palette instead of a fixed RGB value.
    options().setNumber(key, kButtonFace);
    applyColor(widget, key);
    applyColorToFollowers(page);
}

void PageAppearance::changeFont(int page)
{
    QWidget *widget = panel(page);
    const QString key = fontKey(page);
    if (!widget || key.isEmpty())
        return;
    const std::optional<QFont> font =
        PickDialogs::font(m_window, widget->font(), actionCaption("Change Font"));
    if (!font)
        return;
    // The current text colour is stored with the font, so a font change keeps the colour.
    storeFont(key, *font, widget->palette().color(QPalette::WindowText));
    applyFont(widget, key);
}

void PageAppearance::changeMainFont()
{
    const std::optional<QFont> font =
        PickDialogs::font(m_window, m_note->font(), actionCaption("Change Main Font"));
    if (!font)
        return;
    storeFont(QStringLiteral("TNote.font"), *font, m_note->palette().color(QPalette::WindowText));
    // Only the page control and its followers take the main font; panels with a font of their own
    // keep it.
    m_note->setFont(*font);
    // The side panels of the statistics page follow the main font.
    for (QWidget *follower : std::as_const(m_fontFollowers))
        if (follower)
            follower->setFont(*font);
}

// -- panel widths -----------------------------------------------------------

QStringList PageAppearance::panelWidthKeys()
{
    // Keys are looked up exactly, letter case included, so each spelling must match the stored
    // option.
    return {QStringLiteral("CashLPanel.Width"),
            QStringLiteral("CrdLeftPanel.Width"),
            QStringLiteral("DebitLPanel.Width"),
            QStringLiteral("DRPanel.Width"),
            QStringLiteral("EmpPanel0.Width"),
            QStringLiteral("FCashPanelLeft.Width"),
            QStringLiteral("FGoodPanelLeft.Width"),
            QStringLiteral("InvGrdPanel.width"),
            QStringLiteral("ItemsPanel.Width"),
            QStringLiteral("KindPanle.Width"),
            QStringLiteral("LookItem.width"),
            QStringLiteral("MonthsPanel1.width"),
            QStringLiteral("NameLPanel.Width"),
            QStringLiteral("OldPanelLeft.Width"),
            QStringLiteral("PayLeftPanel.Width"),
            QStringLiteral("PrepPanel.width"),
            QStringLiteral("PrepPane.width"),
            QStringLiteral("SLPanel.Width"),
            QStringLiteral("SRPanel.Width"),
            QStringLiteral("StoreLPanel.Width"),
            QStringLiteral("SumLPanel.Width"),
            QStringLiteral("ThPAnel1.Width"),
            QStringLiteral("CusomerLCDForm.CusLcdPanel.width")};
}

void PageAppearance::loadPanelWidths()
{
    for (const QString &key : panelWidthKeys()) {
        if (!options().contains(key))
            continue;
        QWidget *widget = m_widthPanels.value(key);
        bool ok = false;
        const int width = options().text(key).trimmed().toInt(&ok);
        // Unregistered or destroyed panels, non-numeric widths and negative widths are skipped.
        if (!widget || !ok || width < 0)
            continue;
        if (auto *splitter = qobject_cast<QSplitter *>(widget->parentWidget())) {
            QList<int> sizes = splitter->sizes();
            const int index = splitter->indexOf(widget);
            // The width is taken from or given to the next pane, or the previous one when the
            // panel is last, keeping the splitter's total size.
            const int other = index + 1 < sizes.size() ? index + 1 : index - 1;
            if (other >= 0 && other < sizes.size()) {
                // Example: sizes 200 and 600 with a stored width of 300 become 300 and 500; the
                // neighbour never drops below 0.
                sizes[other] = std::max(0, sizes[other] + sizes[index] - width);
                sizes[index] = width;
                splitter->setSizes(sizes);
            }
        } else {
            // Outside a splitter only the width changes and the height is kept.
            widget->resize(width, widget->height());
        }
    }
}

void PageAppearance::savePanelWidths()
{
    for (const QString &key : panelWidthKeys()) {
        QWidget *widget = m_widthPanels.value(key);
        // A panel that was never shown has no width of its own yet.
        if (widget && widget->isVisible())
            options().setNumber(key, widget->width());
    }
}
