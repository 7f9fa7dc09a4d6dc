// qarvel-admin print: a document of a year database as a PDF file, with the
// print design stored in that database.
#include "admin/AdminCommands.h"

#include "core/accounts/CurrencyOptions.h"
#include "core/data/AppDir.h"
#include "core/data/DbSettings.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "print/PrintLayouts.h"
#include "print/PrintOutput.h"
#include "print/PrintSale.h"

#include <QGuiApplication>

// Drops the data-folder argument first, so only a command line whose first remaining word is
// "print" asks main for the GUI application object.
bool AdminCommands::needsGuiApplication(const QStringList &arguments)
{
    const QStringList args = AppDir::stripDataArgument(arguments);
    return !args.isEmpty() && args.first() == u"print";
}

// Returns 2 for a wrong command line and 1 for a failure while running. The steps run in order:
// read the options, check the positional arguments, open the database read-only, load its options
// and print design, load the document, and write the PDF.
int AdminCommands::print(const QStringList &argsIn)
{
    QStringList args = argsIn;
    QString pdf, lang = QStringLiteral("en"), paper;
    // Each option is taken as "--pdf FILE" or "--pdf=FILE". Only its first occurrence counts, and
    // it is removed, so only positionals remain; for example "shop 1 7 --pdf=a.pdf" leaves [shop,
    // 1, 7].
    for (auto [name, target] :
         {std::pair{"--pdf", &pdf}, std::pair{"--lang", &lang}, std::pair{"--paper", &paper}}) {
        for (int i = 0; i < args.size(); ++i) {
            const QString option = QString::fromLatin1(name);
            // A bare "--pdf" as the last word is not taken: it stays in args, the count is then
            // not 3, and the command ends in usage.
            if (args[i] == option && i + 1 < args.size()) {
                *target = args[i + 1];
                args.remove(i, 2);
                break;
            }
            if (args[i].startsWith(option + u'=')) {
                *target = args[i].mid(option.size() + 1);
                args.remove(i);
                break;
            }
        }
    }
    bool kindOk = false, idOk = false;
    const int kind = args.value(1).toInt(&kindOk);
    const int invId = args.value(2).toInt(&idOk);
    // The positionals must be exactly the database name, the document kind and the document
    // number.
    if (args.size() != 3 || pdf.isEmpty() || !kindOk || !idOk)
        return usage(2);
    if (kind < 0 || kind >= DocumentKinds::kCount)
        return fail(QStringLiteral("not a document kind (0-5): %1").arg(args[1])), 2;
    if (lang != u"ar" && lang != u"en")
        return fail(QStringLiteral("--lang is ar or en: %1").arg(lang)), 2;
    SalePrintSettings settings;
    settings.isArabic = lang == u"ar";
    // An empty value and "page" both keep the paper SalePrintSettings starts with here; an empty
    // one is replaced further down by the design's own paper.
    if (paper == u"58")
        settings.paper = InvoicePaper::Roll58;
    else if (paper == u"80")
        settings.paper = InvoicePaper::Roll80;
    else if (!paper.isEmpty() && paper != u"page")
        return fail(QStringLiteral("--paper is page, 58 or 80: %1").arg(paper)), 2;
    // Guards against a run where main made only a QCoreApplication, since painting text needs the
    // GUI part.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return fail(QStringLiteral("printing needs the GUI application object")), 1;
    // Purchase passes the range check above but is refused here.
    if (kind == int(DocKind::Purchase))
        return fail(QStringLiteral("purchases are not printed")), 1;

    const QString name = args[0];
    DbSettings db;
    db.load(m_dataDir + QLatin1String(DbSettings::kFileName));
    ConnectionParams params = db.params(m_dataDir, name);
    // The database is only read, never written.
    params.readOnly = true;
    TDataFormSQL data;
    if (!data.OpenDB(params))
        return fail(QStringLiteral("cannot open %1: %2").arg(name, data.lastErrorText())), 1;

    // The options of this database, whatever its year or company.
    bool ok = false;
    const QHash<QString, QString> rows = OptionsStore(data).loadAll(&ok);
    if (!ok)
        return fail(QStringLiteral("cannot read the options of %1: %2")
                        .arg(name, data.lastErrorText())),
               1;
    Options &opts = options();
    // Resets first, so keys missing from this database keep their defaults rather than values
    // loaded earlier into the shared options.
    opts.resetToDefaults();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        opts.setText(it.key(), it.value());
    QString prefix;
    int year = 0;
    // The result of parsing is not checked: an unknown prefix gives no company, and the header of
    // company 1 is used.
    YearDatabases::parseName(name, &prefix, &year);
    const Company *company = Companies::byPrefix(prefix);
    const Company::Header header = Companies::header(company ? company->number : 1);
    settings.currency = CurrencyOptions::load(opts);

    // The design starts from the company names, and then load replaces whatever the database
    // stores.
    PrintDesign design = PrintDesign::initial(header.nameEn, header.nameAr);
    design.load(opts);
    // without --paper, the paper the design prints bills on
    if (paper.isEmpty())
        settings.paper = design.paper();
    PrintLayouts layouts = PrintLayouts::make();
    PrintDesignApply::EdToLn(design, layouts);
    // A logo that cannot be applied only warns; the PDF is still written without it.
    const PrintDesignApply::Outcome logo = PrintDesignApply::PrintHeaderChange(
        design, layouts, opts.text(QString::fromLatin1(OptKey::CompLogo)));
    if (!logo.ok)
        m_err << "qarvel-admin: warning: " << logo.error << " (printed without the logo)"
              << Qt::endl;

    QString error;
    const std::optional<SaleDocument> doc =
        PrintSale::load(data, static_cast<DocKind>(kind), invId, &error);
    if (!doc)
        return fail(QStringLiteral("no document %1 of kind %2 in %3 %4")
                        .arg(invId)
                        .arg(kind)
                        .arg(name, error)),
               1;
    const QList<Print::Report> reports = PrintSale::reports(layouts, design, *doc, settings);
    if (!PrintOutput::writePdf(reports, pdf, &error))
        return fail(error), 1;
    m_out << "printed " << reports.first().title.trimmed() << " to " << pdf << Qt::endl;
    return 0;
}
