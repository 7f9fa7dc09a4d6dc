#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataFormSQL;

// The program's settings in memory. Windows read and write them through
// this object; LoadOptions copies the rows of the open year database in,
// SaveOptions copies them out.
//
// The first numbers and opening totals belong to every year database. All
// other settings are loaded and saved only while the open database is the
// current year of the main company ("DATA"); in any other company or year
// the program keeps showing the settings last loaded.
namespace OptKey {
// first numbers and opening totals
inline const char FirstBillNo[] = "OptForm.FirstBillNo.text";
inline const char FirstPriceListNo[] = "OptForm.FirstPriceListNo.text";
inline const char FirstToUsNo[] = "OptForm.FirstToUsNo.text";
inline const char FirstFromUsNo[] = "OptForm.FirstFromUsNo.text";
inline const char FirstPayNo[] = "OptForm.FirstPayNo.text";
inline const char FirstCreditNo[] = "OptForm.FirstCreditNo.text";
inline const char FirstIndNo[] = "OptForm.FirstIndNo.text";
inline const char OAllMoney[] = "OAllMoneyEd.text";
inline const char OFGood[] = "OFGoodED.text";
inline const char FirstCash[] = "FirstCashED.text";
// general options
inline const char Zakah[] = "OptForm.ZakahChk.checked";
inline const char BTUs[] = "OptForm.BTUsChk.checked";
inline const char BFUs[] = "OptForm.BFUsChk.checked";
inline const char Ind[] = "OptForm.IndChk.checked";
inline const char EngCode[] = "OptForm.EngCodeChk.checked";
inline const char EngSale[] = "OptForm.EngSaleChk.checked";
inline const char AutoSave[] = "OptForm.AutoSaveChk.checked";
inline const char AutoSaveTime[] = "OptForm.AutoSaveTimeEd.Time";
inline const char AutoSavePath[] = "OptForm.AutoSavePathEd.text";
inline const char AutoSaveExit[] = "OptForm.AutoSaveExitChk.checked";
inline const char AutoSaveKeep[] = "OptForm.AutoSaveKeepSE.value"; // daily files kept
inline const char Ftp[] = "OptForm.ftpEd.text";
inline const char FtpUser[] = "OptForm.ftpUEd";     // secret: .text + .text0
inline const char FtpPassword[] = "OptForm.ftpPEd"; // secret: .text + .text0
inline const char FoodMenu[] = "OptForm.FoodMenuChk.checked";
inline const char CashInCaption[] = "OptForm.CashInCaptionChk.checked";
inline const char TopBar[] = "OptForm.TopBarChk.checked";
inline const char BottomBar[] = "OptForm.BottomBarChk.checked";
inline const char NewCalc[] = "OptForm.NewCalcChk.checked";
inline const char ConfPass[] = "OptForm.ConfPassSE.value";
inline const char MoreDebitDetail[] = "OptForm.MoreDebitDetailChk.checked";
inline const char FrameW[] = "OptForm.FrameWSE.value";
inline const char RowH[] = "OptForm.RowHSE.value";
inline const char Preview[] = "OptForm.PreviewChk.checked";
inline const char PrinterInv[] = "PrinterInvIDED.text";
inline const char PrinterDisplay[] = "PrinterDisplayNoED.text";
inline const char PrinterBarcode[] = "PrinterBarcodeNoED.text";
inline const char ArEn[] = "ArEn.caption";
inline const char CompLogo[] = "CompLogo";
// variable-measure codes printed by shop scales (GS1 EAN-13: prefix, item
// code digits, value digits, check digit)
inline const char ScaleGs1[] = "OptForm.ScaleGs1Chk.checked";
inline const char ScaleGs1Prefix[] = "OptForm.ScaleGs1PrefixED.text"; // e.g. "20-29" or "21,22"
inline const char ScaleGs1CodeDigits[] = "OptForm.ScaleGs1CodeDigitsSE.value"; // item code digits
inline const char ScaleGs1Kind[] = "OptForm.ScaleGs1KindCB.itemIndex";         // 0 grams, 1 price
} // namespace OptKey

class Options
{
public:
    static Options &instance();

    // -- values (keys are compared normalised)
    QString text(const QString &key) const;
    bool isOn(const QString &key) const;
    int number(const QString &key, int fallback = 0) const;
    // An amount kept as text; fallback when the text is no amount as one is
    // typed or lies beyond what any amount may be (readAmount).
    double amount(const QString &key, double fallback = 0) const;
    // A stored amount read as a typed one is: "1,234.50", Arabic-Indic digits,
    // no exponents, at most Validate::kMaxAmount either way.
    static bool readAmount(const QString &text, double *value);
    void setText(const QString &key, const QString &value);
    void setOn(const QString &key, bool on);
    void setNumber(const QString &key, qint64 value);
    bool contains(const QString &key) const;
    // The value a key has before any database says otherwise.
    static QString defaultText(const QString &key);

    // Secrets kept in two rows (FTP user and password).
    QString secret(const QString &baseKey) const { return m_secrets.value(baseKey); }
    void setSecret(const QString &baseKey, const QString &value) { m_secrets[baseKey] = value; }

    // -- the first numbers, as numbers (a text that is no number gives 1)
    int firstNumber(const QString &key) const;

    // -- database
    static bool isFirstFamily(const QString &key);
    // True when settings of all families travel with the open database.
    static bool ownsAllFamilies();

    struct Result
    {
        bool ok = true;
        QString message; // "Error in Loading Options-Load Options" on failure
        // saveKeys: keys that the open database does not keep (it is not the
        // main company's current year); they stay in memory only.
        QStringList notKept;
    };
    Result LoadOptions(TDataFormSQL &data);
    // Every family the open database keeps, in one transaction: all rows are
    // written or none.
    Result SaveOptions(TDataFormSQL &data);
    // What one window changed, written when its OK is pressed so that it
    // survives a crash: the values of keys (a secret by its base key,
    // "OptForm.ftpPEd"), in one transaction, under the same families rule as
    // SaveOptions.
    Result saveKeys(TDataFormSQL &data, const QStringList &keys);

    void resetToDefaults();

    // True when key holds another value than the one last loaded from or
    // written to the database (a secret by its base key).
    bool isChanged(const QString &key) const;

    // The program keeps one set (instance()); a test may make a second one to
    // play another workstation on the same database.
    Options();

private:
    QHash<QString, QString> m_values; // normalised key -> text
    QHash<QString, QString> m_secrets;
    // What the database held when the set was loaded or last written: a save
    // writes only the keys this workstation changed since, so that a value
    // another workstation wrote meanwhile is not put back to an old one.
    QHash<QString, QString> m_loaded;
    QHash<QString, QString> m_loadedSecrets;
};

inline Options &options()
{
    return Options::instance();
}
