// qarvel-admin words, run in-process.

#include "admin/AdminCommands.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs AdminCommands inside the test process, with its output and error streams written into
// QStrings.
class TstAdminWords : public QObject
{
    Q_OBJECT

private slots:
    void printsEnglishThenArabic_data();
    void printsEnglishThenArabic();
    void refusesAnUnknownCurrencyOrMissingAmount_data();
    void refusesAnUnknownCurrencyOrMissingAmount();

private:
    // Prepending "--data" last puts it in front of the directory, so the arguments begin "--data
    // <dir>". Both streams are flushed before returning so their buffered text is in the QStrings
    // the caller compares.
    int run(QStringList args, QString *out, QString *err)
    {
        args.prepend(m_dir.path());
        args.prepend(QStringLiteral("--data"));
        QTextStream o(out), e(err);
        const int status = AdminCommands(o, e).run(args);
        o.flush();
        e.flush();
        return status;
    }

    // One temporary directory serves every row; it is only handed over as --data.
    QTemporaryDir m_dir;
};

// Success prints the English wording on one line and the Arabic on the next.
void TstAdminWords::printsEnglishThenArabic_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");

    // With no --currency the UAE names are used.
    QTest::newRow("default UAE") << QStringList{QStringLiteral("words"), QStringLiteral("1,234.50")}
                                 << QStringLiteral("Only One Thousand, Two Hundred and Thirty Four "
                                                   "Dhs And Fifty Fils\n"
                                                   "فقط ألف و مائتان و أربعة وثلاثون درهماً و خمسون "
                                                   "فلساً\n");
    QTest::newRow("SYR") << QStringList{QStringLiteral("words"), QStringLiteral("1"),
                                        QStringLiteral("--currency"), QStringLiteral("SYR")}
                         << QStringLiteral("Only One S.POUND\nفقط ليرة واحدة لا غير\n");
    // The option may come before the amount and its value is matched whatever its case; "-5" is
    // still taken as the amount, not as an option.
    QTest::newRow("negative, option first")
        << QStringList{QStringLiteral("words"), QStringLiteral("--currency=uae"),
                       QStringLiteral("-5")}
        << QStringLiteral("Negative Only Five Dhs\nسالب فقط خمسة دراهم\n");
    // An amount too long for words is no error: it prints "nothing" with status 0.
    QTest::newRow("too long") << QStringList{QStringLiteral("words"), QStringLiteral("12345678901")}
                              << QStringLiteral("nothing\nلا شيء\n");
    // Arabic-Indic digits are read as the amount.
    QTest::newRow("Arabic-Indic digits")
        << QStringList{QStringLiteral("words"), QStringLiteral("٥")}
        << QStringLiteral("Only Five Dhs\nفقط خمسة دراهم\n");
}

void TstAdminWords::printsEnglishThenArabic()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QVERIFY(m_dir.isValid());
    QString out, err;
    QCOMPARE(run(args, &out, &err), 0);
    QCOMPARE(out, output);
    QCOMPARE(err, QString());
}

// Every row here must end with status 2 and no output, unlike the too-long amount that succeeds.
void TstAdminWords::refusesAnUnknownCurrencyOrMissingAmount_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown currency")
        << QStringList{QStringLiteral("words"), QStringLiteral("5"), QStringLiteral("--currency"),
                       QStringLiteral("KWD")};
    QTest::newRow("no amount") << QStringList{QStringLiteral("words")};
    QTest::newRow("two amounts") << QStringList{QStringLiteral("words"), QStringLiteral("5"),
                                                QStringLiteral("6")};
    QTest::newRow("text") << QStringList{QStringLiteral("words"), QStringLiteral("abc")};
    QTest::newRow("number with letters")
        << QStringList{QStringLiteral("words"), QStringLiteral("12.5x")};
    QTest::newRow("empty") << QStringList{QStringLiteral("words"), QString()};
    // Texts a number reader takes but that are no amount: they must not
    // print "nothing" with success.
    for (const char *text : {"1e3", "1e308", "inf", "-inf", "nan", "0x10", "12,34", "1.2.3", "-"})
        QTest::newRow(text) << QStringList{QStringLiteral("words"), QString::fromLatin1(text)};
}

// A refusal must explain itself on stderr and leave stdout empty.
void TstAdminWords::refusesAnUnknownCurrencyOrMissingAmount()
{
    QFETCH(QStringList, args);
    QString out, err;
    QCOMPARE(run(args, &out, &err), 2);
    QCOMPARE(out, QString());
    QVERIFY(!err.isEmpty());
}

QTEST_GUILESS_MAIN(TstAdminWords)
#include "tst_adminwords.moc"
