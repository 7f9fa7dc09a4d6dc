// Every page of the main window and every window, in English and in
// Arabic: each visible caption is in the language of the interface, fits
// the widget that shows it, and in Arabic its accelerator marker leaves the
// letters of its word joined.

#include "StoreFixture.h"

#include "gui/accounts/TMoneyForm.h"
#include "gui/items/TAllSnoForm.h"
#include "gui/items/TSNoForm.h"
#include "gui/print/TDesForm.h"
#include "gui/shell/TChosePrinterDialog.h"

#include "gui/shell/ArabicMarkers.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Texts that stay in one script in both interfaces: the program's name,
// codes, keys and units, and the texts given in one language only.
const QStringList kOneLanguageWords = {
    QStringLiteral("Qarvel"),                       // the program's name
    QStringLiteral("POS"),    QStringLiteral("KB"), // "نقطة بيع POS", the keyboard button
    QStringLiteral("Ar"),     QStringLiteral("En"), // the language button
    QStringLiteral("S"),      QStringLiteral("X"),  // label window: printer setup, close
    QStringLiteral("adm"),                          // the automatic administrator
    QStringLiteral("PDF"),    QStringLiteral("FTP"),     QStringLiteral("SQL"),
    QStringLiteral("A4"),     QStringLiteral("Ctrl"),    QStringLiteral("Del"),
    QStringLiteral("ENTER"),  QStringLiteral("Enter"),   QStringLiteral("Shift"), // key names
    QStringLiteral("BAK"),    QStringLiteral("All.txt"), QStringLiteral("EAN"),
    QStringLiteral("GS1"),                           // barcode standards (scale labels)
    QStringLiteral("KM"),     QStringLiteral("GLN"), // the vehicle sheet's units
};
// These are whole captions that are skipped outright once markers are removed and spaces trimmed.
// kOneLanguageWords, by contrast, are cut out of longer captions before the script check.
const QStringList kOneLanguageTexts = {
    QStringLiteral("You Can not Modify  لا يمكنك التعديل"), // the read-only marker, in both at once
    QStringLiteral("Main الرئيسي"),                         // the main company's caption
    QStringLiteral("Mony Type مواصفات العملة"),             // the currency window, in both at once
    QStringLiteral("Mony Name اسم العملة"),
    QStringLiteral("Part Name اسم الجزء"),
    QStringLiteral("Code;Description;ItemKindId"), // the fields of the import file
    QStringLiteral("Print Design تصميم الطباعة"),  // the print design window, in both at once
    QStringLiteral("لليمين To Right"),
    QStringLiteral("Changeغيّر"),
    QStringLiteral("أضف عبارة عليه /له إلى مدين/دائن"), // options given in Arabic only
    QStringLiteral("عرض الطباعةلم تعد مستخدم"),
    QStringLiteral("المثنى"), // the Arabic grammar of the currency names
    QStringLiteral("الجمع"),
    QStringLiteral("+ اسم جديد"), // the voucher window's buttons, given in Arabic only
    QStringLiteral("تغيير الاسم"),
    QStringLiteral("Pay Table"), // the voucher pages' tabs, given in English only
    QStringLiteral("Pay Voucher"),
    QStringLiteral("Credit Table"),
    QStringLiteral("Credit Voucher"),
    QStringLiteral("Pay دفع له"), // the partners' voucher buttons, in both at once
    QStringLiteral("Credit قبض منه"),
    QStringLiteral("العملة مذكر"),
    QStringLiteral("أجزاء العملة مذكر"),
    QStringLiteral("New Invoice"), // the diary's buttons keep their stored captions
    QStringLiteral("Edit Invoice"),
    QStringLiteral("Delete Invoice"),
    QStringLiteral("Cash"), // the cheque window's buttons put these words into the payee
    QStringLiteral("نقداً"),
    QStringLiteral("+1M"),
    QStringLiteral("MC"), // the calculator's keys, as on any calculator
    QStringLiteral("MR"),
    QStringLiteral("M+"),
    QStringLiteral("M\u2212"),
    QStringLiteral("C"),
    QStringLiteral("CE"),
    QStringLiteral("M"),
};
// Widgets that show a sample in one language on purpose.
const QStringList kOneLanguageWidgets = {QStringLiteral("SampleArabicLbl"),
                                         QStringLiteral("SampleEnglishLbl")};
// A control's name (the design window lists its elements by name).
const QRegularExpression
    kControlName(QStringLiteral("^(?=.*(?:[a-z0-9][A-Z]|[a-z][0-9]))[A-Za-z][A-Za-z0-9]*$"));
// Function keys (the quick keys).
const QRegularExpression kKeyName(QStringLiteral("^F[0-9]{1,2}$"));

bool isLatinLetter(QChar c)
{
    // Digits, punctuation and symbols are never letters, so they never count against either
    // interface.
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

bool isArabicLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Arabic;
}

// "&&" shows as a literal ampersand and a single "&" is an accelerator marker that is not drawn.
// The pair is parked in the private-use character U+E000 while the markers are removed, then
// restored. For example, "&Save && Exit" becomes "Save & Exit".
QString shownText(const QString &caption)
{
    QString text = caption;
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(u'&');
    text.replace(QChar(0xE000), u'&');
    return text;
}

// The text with the words that may stay in the other script taken out.
QString withoutAllowedWords(const QString &text)
{
    // Each allowed word is replaced by a space only where no Latin letter touches it on either
    // side. So "KB" is removed as a word but not inside "KBytes", and "نقطة بيع POS" is left with
    // no Latin letter.
    QString out = text;
    for (const QString &word : kOneLanguageWords) {
        static const QString letters = QStringLiteral("[A-Za-z]");
        out.replace(
            QRegularExpression(
                QStringLiteral("(?<!%1)%2(?!%1)").arg(letters, QRegularExpression::escape(word))),
            QStringLiteral(" "));
    }
    return out;
}

// Gathers every problem for one interface language over all windows. text checks the script and,
// in Arabic, the markers; fits checks the width. widget picks the checks by widget type, window
// walks one window's visible widgets, and menu walks a menu tree.
class CaptionCheck
{
public:
    // The flag selects which script counts as wrong: Latin in Arabic, Arabic in English.
    CaptionCheck(bool arabic)
        : m_arabic(arabic)
    { }

    // A caption shown somewhere: script and markers.
    void text(const QString &where, const QString &caption)
    {
        const QString shown = shownText(caption).trimmed();
        // kControlName matches a single word that has a lowercase letter or digit followed by a
        // capital, or a lowercase letter followed by a digit. "OkBtn" matches and is skipped,
        // while "Cash" and "A4" do not match. kKeyName matches "F1" to "F99".
        if (shown.isEmpty() || kOneLanguageTexts.contains(shown) || kKeyName.match(shown).hasMatch()
            || kControlName.match(shown).hasMatch())
            return;
        const QString rest = withoutAllowedWords(shown);
        const auto wrong = m_arabic ? isLatinLetter : isArabicLetter;
        if (std::any_of(rest.cbegin(), rest.cend(), wrong))
            add(where, shown,
                m_arabic ? "English in the Arabic interface" : "Arabic in the English interface");
        // The marker test takes the raw caption, because shownText has already removed the marker.
        if (m_arabic && ArabicMarkers::breaksJoining(caption))
            add(where, caption, "accelerator marker splits joined letters");
    }

    // A caption drawn into `available` pixels.
    void fits(const QString &where, const QString &caption, const QFontMetrics &fm, int available,
              int extra = 0)
    {
        const QString shown = shownText(caption);
        int needed = 0;
        // For a caption on several lines, the widest line decides.
        for (const QString &line : shown.split(u'\n'))
            needed = std::max(needed, fm.horizontalAdvance(line));
        // An empty caption needs 0 px and never fails. extra adds frame or margin space: a title
        // needing 120 px with 16 extra in a 130 px group box fails at 136 > 130.
        if (needed > 0 && needed + extra > available)
            add(where, shown,
                qPrintable(
                    QStringLiteral("needs %1 px, has %2").arg(needed + extra).arg(available)));
    }

    void widget(const QString &window, QWidget *w);
    void window(const QString &name, QWidget *window);
    void menu(const QString &where, QMenu *menu);

    QStringList problems;

private:
    void add(const QString &where, const QString &text, const char *what)
    {
        // The same widget is visited again on every page or tab pass of one window, so identical
        // lines are kept only once.
        const QString line = QStringLiteral("%1: \"%2\": %3").arg(where, text, QLatin1String(what));
        if (!problems.contains(line))
            problems << line;
    }

    bool m_arabic;
};

QString nameOf(QWidget *w)
{
    // Falls back to the class name when the object has no name, so every problem line still says
    // where it came from.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

void CaptionCheck::widget(const QString &window, QWidget *w)
{
    const QString where = window + QLatin1Char('/') + nameOf(w);
    // Sample labels show one language on purpose, so they are skipped before any check.
    if (kOneLanguageWidgets.contains(w->objectName()))
        return;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QString caption = label->text();
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(caption));
        // Rich text is checked for its script as plain text only. Its markup makes a width check
        // meaningless here.
        if (rich) {
            QTextDocument doc;
            doc.setHtml(caption);
            text(where, doc.toPlainText());
            return;
        }
        // A label without a buddy draws "&" literally, so it is doubled to pass through shownText
        // unchanged.
        if (!label->buddy())
            caption.replace(QLatin1String("&"), QLatin1String("&&"));
        text(where, caption);
        // Wrapped labels can grow downward, so only single-line labels are measured. A negative
        // indent means the style's default and is counted as 0.
        if (!label->wordWrap())
            fits(where, caption, label->fontMetrics(),
                 label->contentsRect().width() - 2 * label->margin()
                     - std::max(0, label->indent()));
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *button = static_cast<QAbstractButton *>(w);
        const QStyle::SubElement contents = qobject_cast<QCheckBox *>(w)
            ? QStyle::SE_CheckBoxContents
            : QStyle::SE_RadioButtonContents;
        text(where, button->text());
        // The style's contents rectangle is the space left for the text after the box or circle
        // indicator.
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        fits(where, button->text(), button->fontMetrics(),
             button->style()->subElementRect(contents, &opt, button).width());
    } else if (auto *push = qobject_cast<QPushButton *>(w)) {
        text(where, push->text());
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        // Default buttons get the feature flag, so the style reserves the same wider frame it
        // draws around them.
        if (push->autoDefault() || push->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        int available =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
        // The icon and a 4 px gap are taken from the room the text has.
        if (!push->icon().isNull())
            available -= push->iconSize().width() + 4;
        fits(where, push->text(), push->fontMetrics(), available);
    } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
        // A button that shows only an icon has no visible caption, but its tooltip is always
        // checked. Tooltips show "&" literally, hence the doubling.
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
            text(where, tool->text());
        text(where + QStringLiteral("/hint"),
             QString(tool->toolTip()).replace(QLatin1String("&"), QLatin1String("&&")));
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // Read-only fields show captions (a user's kind, language, ...).
        if (edit->isReadOnly())
            text(where, QString(edit->text()).replace(QLatin1String("&"), QLatin1String("&&")));
        text(where + QStringLiteral("/placeholder"),
             QString(edit->placeholderText()).replace(QLatin1String("&"), QLatin1String("&&")));
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        text(where, group->title());
        // The trailing space and 16 px for a framed box leave room around the title. A flat box
        // adds nothing.
        fits(where, group->title() + QLatin1Char(' '), group->fontMetrics(), group->width(),
             group->isFlat() ? 0 : 16);
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                text(where + QStringLiteral("[%1]").arg(i), tabs->tabText(i));
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            text(where, list->item(i)->text());
    } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
        // Only horizontal headers with a model are checked. Row numbers and vertical headers carry
        // no captions.
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
            const QString at = where + QStringLiteral("[%1]").arg(i);
            text(at, QString(title).replace(QLatin1String("&"), QLatin1String("&&")));
            QFont font = header->font();
            const QVariant own = header->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
            // A section's own font from the model, such as a bold one, is laid over the header's
            // font so the width is measured as drawn.
            if (own.canConvert<QFont>())
                font = own.value<QFont>().resolve(font);
            // The header margin is counted on both sides of the section.
            fits(at, QString(title).replace(QLatin1String("&"), QLatin1String("&&")),
                 QFontMetrics(font), header->sectionSize(i), 2 * margin);
        }
    }
}

void CaptionCheck::window(const QString &name, QWidget *window)
{
    text(name + QStringLiteral("/title"),
         QString(window->windowTitle()).replace(QLatin1String("&"), QLatin1String("&&")));
    // Widgets whose top-level window is another one, such as child dialogs, are left for their own
    // turn in the window loop.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets))
        if (w->isVisible() && w->window() == window)
            widget(name, w);
}

void CaptionCheck::menu(const QString &where, QMenu *menu)
{
    text(where, menu->title());
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // Hidden actions and separators show nothing. Submenus recurse with their title added to
        // the path.
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (action->menu())
            this->menu(where + QLatin1Char('/') + action->menu()->title(), action->menu());
        else
            text(where + QLatin1Char('/') + action->objectName(), action->text());
    }
}

} // namespace

// init starts a fresh fixture for each test function and each data row. cleanup returns to English
// before the fixture goes.
class TestLanguageAllWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void markers_data();
    void markers();
    void everyArabicTranslationKeepsItsLettersJoined();
    void everyPageAndWindow_data();
    void everyPageAndWindow();

private:
    static void switchTo(bool arabic);
    std::unique_ptr<StoreFixture> m_f;
};

void TestLanguageAllWindows::initTestCase()
{
    // Set before the first test, so it is already in the environment when any window is built.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestLanguageAllWindows::init()
{
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    QVERIFY(m_f->start());
}

void TestLanguageAllWindows::cleanup()
{
    switchTo(false);
    m_f.reset();
}

void TestLanguageAllWindows::switchTo(bool arabic)
{
    LanguageManager::instance().setLanguage(arabic);
    QCoreApplication::processEvents();
}

// Each row gives whether the marker splits joined Arabic letters and the caption keepJoined makes
// of it. A split marker moves to the start of a later word that takes one, as with "دخول". With no
// such word it is dropped. "&&" stays a literal ampersand.
void TestLanguageAllWindows::markers_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<QString>("kept");
    QTest::newRow("no marker") << "نعم" << false << "نعم";
    QTest::newRow("joined first letter") << "&نعم" << true << "نعم";
    QTest::newRow("lam-alef") << "&لا" << true << "لا";
    QTest::newRow("inside a word") << "الترامي&ز" << true << "التراميز";
    QTest::newRow("moves to a free word start")
        << "تغيير ال&كمية دخول" << true << "تغيير الكمية &دخول";
    QTest::newRow("no free word start") << "تغيير ال&كمية" << true << "تغيير الكمية";
    QTest::newRow("bare alef at a word start") << "&الأسماء/الحسابات" << true << "الأسماء/الحسابات";
    QTest::newRow("alef with hamza at a word start") << "&إحصائيات" << false << "&إحصائيات";
    QTest::newRow("dal at a word start") << "&دخول" << false << "&دخول";
    QTest::newRow("shadda after the letter") << "ال&كلّ" << true << "الكلّ";
    QTest::newRow("latin") << "&HTML:" << false << "&HTML:";
    QTest::newRow("ampersand kept") << "عربي && &دخول" << false << "عربي && &دخول";
    QTest::newRow("ampersand, marker left out") << "عربي && ان&جليزي" << true << "عربي && انجليزي";
    QTest::newRow("english") << "&Yes" << false << "&Yes";
}

void TestLanguageAllWindows::markers()
{
    QFETCH(QString, caption);
    QFETCH(bool, breaks);
    QFETCH(QString, kept);
    QCOMPARE(ArabicMarkers::breaksJoining(caption), breaks);
    QCOMPARE(ArabicMarkers::keepJoined(caption), kept);
    // Whatever keepJoined returns must itself pass, so repairing is final.
    QVERIFY(!ArabicMarkers::breaksJoining(kept));
}

void TestLanguageAllWindows::everyArabicTranslationKeepsItsLettersJoined()
{
    QFile file(QDir::cleanPath(QStringLiteral(QARVEL_SOURCE_DIR "/translations/qarvel_ar.ts")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList broken;
    // Assumes the .ts order: each context's name comes before its messages and each source before
    // its translation. That order lets the last seen name and source label a broken translation.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            if (ArabicMarkers::breaksJoining(translation))
                broken << context + QStringLiteral(": ") + source + QStringLiteral(" -> ")
                        + translation;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));

    // Qt's own captions, as the question boxes show them.
    switchTo(true);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll
                           | QMessageBox::NoToAll);
    for (QAbstractButton *button : box.buttons()) {
        QVERIFY2(!ArabicMarkers::breaksJoining(button->text()), qPrintable(button->text()));
        QVERIFY2(std::none_of(button->text().cbegin(), button->text().cend(), isLatinLetter),
                 qPrintable(button->text()));
    }
}

void TestLanguageAllWindows::everyPageAndWindow_data()
{
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

void TestLanguageAllWindows::everyPageAndWindow()
{
    QFETCH(bool, arabic);
    TStoreForm &w = m_f->window();
    QVERIFY(w.sessionControl().isLoggedIn());
    // A fixed size keeps the width checks the same on any screen.
    w.resize(1366, 740);
    switchTo(arabic);
    CaptionCheck check(arabic);

    // The pages, with every tab of the tabs inside them.
    for (int page = 0; page < StorePages::kCount; ++page) {
        w.GoTab(page);
        QCoreApplication::processEvents();
        QCOMPARE(w.currentPage(), page);
        const QString name = w.page(page)->objectName();
        // Only the current page's widgets are visible, so the whole window is checked once for
        // each page and for each inner tab made current.
        check.window(name, &w);
        const QList<QTabWidget *> inner = w.page(page)->findChildren<QTabWidget *>();
        for (QTabWidget *tabs : inner) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isVisible())
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                check.window(name + QLatin1Char('/') + tabs->widget(i)->objectName(), &w);
            }
        }
    }
    // The invoices page in each document kind.
    for (const char *kind :
         {"PurAction", "SaleAction", "PListAction", "BToUAction", "BFromUsAction", "IndAction"}) {
        QAction *action = w.findChild<QAction *>(QLatin1String(kind));
        QVERIFY2(action, kind);
        action->trigger();
        QCoreApplication::processEvents();
        // Each action loads the invoices page for another document kind, which is checked in turn.
        check.window(QStringLiteral("TabPurchase/") + QLatin1String(kind), &w);
    }
    const QList<QAction *> menus = w.menuBar()->actions();
    for (QAction *action : menus)
        if (action->menu() && action->isVisible())
            check.menu(QStringLiteral("menu"), action->menu());

    // Every other window of the program, shown in turn; those made on
    // demand are made here.
    new TDesForm(&w);
    new TMoneyForm(&w);
    new TSNoForm(m_f->data(), &w);
    new TAllSnoForm(m_f->data(), &w);
    new TChosePrinterDialog(TChosePrinterDialog::DisplayPrinter, QString(), &w);
    QCoreApplication::processEvents();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    QStringList opened;
    for (QWidget *window : windows) {
        // Only classes whose names start with 'T' are checked, so Qt's own top-level widgets such
        // as menu popups are left out.
        if (window == &w || !QByteArray(window->metaObject()->className()).startsWith('T'))
            continue;
        const bool wasVisible = window->isVisible();
        window->show();
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(window->metaObject()->className());
        check.window(name, window);
        const QList<QTabWidget *> inner = window->findChildren<QTabWidget *>();
        for (QTabWidget *tabs : inner) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isVisible())
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                check.window(name + QLatin1Char('/') + tabs->widget(i)->objectName(), window);
            }
        }
        // Windows that were hidden before are hidden again, so later windows are checked as they
        // normally appear.
        if (!wasVisible)
            window->hide();
        opened << name;
    }
    qInfo("windows: %s", qPrintable(opened.join(QStringLiteral(", "))));
    // Every problem is printed before the single check, so one run lists them all.
    for (const QString &problem : std::as_const(check.problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(check.problems.isEmpty(),
             "captions in the wrong language or wider than their widgets (above)");
}

QTEST_MAIN(TestLanguageAllWindows)
#include "tst_language_all_windows.moc"
