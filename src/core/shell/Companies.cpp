/*
 * Holds the fixed table of the company data sets and finds an entry by number or, ignoring case,
 * by prefix. Print-header texts start from each entry's defaults. header lays over them every text
 * stored in the options under its Company<n>.<field> key, and setHeader writes all eight texts
 * back. One table of member pointers ties each key name to its Header field, so reading and
 * writing walk the same list.
 */
#include "core/shell/Companies.h"

#include "core/shell/Options.h"

namespace Companies {

const QList<Company> &all()
{
    // Built once on the first call; byNumber and byPrefix return pointers into it that stay valid
    // for the program's life. The fourth entry has an empty button caption.
    static const QList<Company> list{
        {1,
         "DATA",
         "MainAction",
         QString::fromUtf8("رئيسي"),
         QString::fromUtf8(" Main الرئيسي"),
         {QString::fromUtf8("الشركة الرئيسية"), "Main Company", QString::fromUtf8("ص.ب"),
          "P.O. Box", QString::fromUtf8("هاتف"), "Tel", QString::fromUtf8("فاكس"), "Fax"}},
        {2,
         "DATABR",
         "BranchAction",
         QString::fromUtf8("فرع"),
         QString::fromUtf8(" Branch الفرع"),
         {QString::fromUtf8("الفرع"), "Branch", QString::fromUtf8("ص.ب"), "P.O. Box",
          QString::fromUtf8("هاتف"), "Tel", QString::fromUtf8("فاكس"), "Fax"}},
        {3,
         "DATATR",
         "TransAction",
         QString::fromUtf8("نقل"),
         QString::fromUtf8(" Transport النقل"),
         {QString::fromUtf8("النقل"), "Transport", QString::fromUtf8("ص.ب"), "P.O. Box",
          QString::fromUtf8("هاتف"), "Tel", QString::fromUtf8("فاكس"), "Fax"}},
        {4,
         "DATAFT",
         "FlatAction",
         QString(),
         QString::fromUtf8("Flat شقق سكنية"),
         {QString::fromUtf8("شقق سكنية"), "Flats", QString::fromUtf8("ص.ب"), "P.O. Box",
          QString::fromUtf8("هاتف"), "Tel", QString::fromUtf8("جوال"), "Mobile"}},
        {5,
         "DATATR2",
         "Trans2Action",
         QString::fromUtf8("كراج"),
         QString::fromUtf8(" كراج"),
         {QString::fromUtf8("كراج"), "Garage", QString::fromUtf8("ص.ب"), "P.O. Box",
          QString::fromUtf8("هاتف"), "Tel", QString::fromUtf8("جوال"), "Mobile"}},
    };
    return list;
}

const Company *byNumber(int number)
{
    for (const Company &c : all())
        if (c.number == number)
            return &c;
    // Null for a number no entry has, such as 0 or 6.
    return nullptr;
}

const Company *byPrefix(const QString &prefix)
{
    for (const Company &c : all())
        if (c.prefix.compare(prefix, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString headerKey(int number, const QString &field)
{
    return QStringLiteral("Company%1.%2").arg(number).arg(field);
}

namespace {
// Pairs an option key suffix with the Header member it fills, so one loop serves all eight texts.
struct Field
{
    const char *name;
    QString Company::Header::*member;
};
const Field kFields[] = {
    {"NameAr", &Company::Header::nameAr},       {"NameEn", &Company::Header::nameEn},
    {"PostBoxAr", &Company::Header::postBoxAr}, {"PostBoxEn", &Company::Header::postBoxEn},
    {"TelAr", &Company::Header::telAr},         {"TelEn", &Company::Header::telEn},
    {"FaxAr", &Company::Header::faxAr},         {"FaxEn", &Company::Header::faxEn},
};
} // namespace

Company::Header header(int number)
{
    const Company *c = byNumber(number);
    // An unknown company gives an empty header, not any entry's defaults.
    if (!c)
        return {};
    Company::Header h = c->header;
    for (const Field &f : kFields) {
        const QString key = headerKey(number, QString::fromLatin1(f.name));
        // Only stored keys override, so a text never saved keeps its default, while a stored empty
        // text does replace it.
        if (options().contains(key))
            h.*(f.member) = options().text(key);
    }
    return h;
}

void setHeader(int number, const Company::Header &h)
{
    // Writes all eight texts, including ones still equal to the default, so afterwards each of
    // them counts as stored.
    for (const Field &f : kFields)
        options().setText(headerKey(number, QString::fromLatin1(f.name)), h.*(f.member));
}

} // namespace Companies
