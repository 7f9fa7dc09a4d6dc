// The files shipped beside the program (translations, help pages) are found
// relative to the executable: in a build tree, in an installed tree made by
// `cmake --install`, and nowhere when the folder is missing.

#include "core/shell/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped files in `share` are those of the sources, and the Arabic
// translation is a real one.
void checkShippedFiles(const QString &share)
{
    for (const char *page : {"help_en.html", "help_ar.html"}) {
        const QByteArray shipped = contentOf(share + QStringLiteral("/help/") + page);
        QVERIFY2(!shipped.isEmpty(), page);
        QCOMPARE(shipped, contentOf(QStringLiteral(QARVEL_SOURCE_DIR "/help/") + page));
    }
    QTranslator translator;
    QVERIFY(translator.load(share + QStringLiteral("/translations/qarvel_ar.qm")));
    QCOMPARE(translator.translate("TStoreForm", "Sales Invoice"), QStringLiteral("فاتورة مبيعات"));
}

} // namespace

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void shareDirFor_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("expected");

        QTest::newRow("installed")
            << QStringList{"usr/bin", "usr/share/qarvel/help"} << QStringList{} << "usr/bin"
            << "usr/share/qarvel";
        QTest::newRow("any prefix") << QStringList{"opt/shop/bin", "opt/shop/share/qarvel"}
                                    << QStringList{} << "opt/shop/bin"
                                    << "opt/shop/share/qarvel";
        QTest::newRow("executable folder with dots")
            << QStringList{"usr/bin", "usr/lib", "usr/share/qarvel"} << QStringList{}
            << "usr/lib/../bin/."
            << "usr/share/qarvel";
        QTest::newRow("no share folder") << QStringList{"usr/bin"} << QStringList{} << "usr/bin"
                                         << "";
        QTest::newRow("another program's share folder")
            << QStringList{"usr/bin", "usr/share/other"} << QStringList{} << "usr/bin"
            << "";
        QTest::newRow("a file where the folder belongs")
            << QStringList{"usr/bin", "usr/share"} << QStringList{"usr/share/qarvel"} << "usr/bin"
            << "";
        QTest::newRow("no executable folder") << QStringList{"share/qarvel"} << QStringList{} << ""
                                              << "";
    }

    void shareDirFor()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, executableDir);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const QString &folder : folders)
            QVERIFY(dir.mkpath(folder));
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString found =
            Paths::shareDirFor(executableDir.isEmpty() ? QString() : dir.filePath(executableDir));
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    // The build puts the shipped files beside its bin folder, as an install does.
    void buildTree()
    {
        const QString share = Paths::shareDirFor(QStringLiteral(QARVEL_BUILD_BIN_DIR));
        QCOMPARE(share, QDir::cleanPath(QStringLiteral(QARVEL_BUILD_BIN_DIR "/../share/qarvel")));
        checkShippedFiles(share);
    }

    // `cmake --install` into a prefix of its own (the check check_install_tree
    // makes it and names it in QARVEL_TEST_INSTALL_PREFIX).
    void installedTree()
    {
        const QString prefix = qEnvironmentVariable("QARVEL_TEST_INSTALL_PREFIX");
        if (prefix.isEmpty())
            QSKIP("no installed tree (QARVEL_TEST_INSTALL_PREFIX; ctest makes one)");
        QVERIFY(QFile::exists(prefix + QStringLiteral("/bin/qarvel")));
        const QString share = Paths::shareDirFor(prefix + QStringLiteral("/bin"));
        QCOMPARE(share, QDir::cleanPath(prefix + QStringLiteral("/share/qarvel")));
        checkShippedFiles(share);

        // The tree moved elsewhere as a whole still finds its files.
        const QString moved = prefix + QStringLiteral("-moved");
        QDir(moved).removeRecursively();
        QVERIFY(QDir().rename(prefix, moved));
        const QString movedShare = Paths::shareDirFor(moved + QStringLiteral("/bin"));
        const bool renamedBack = QDir().rename(moved, prefix);
        QCOMPARE(movedShare, QDir::cleanPath(moved + QStringLiteral("/share/qarvel")));
        QVERIFY(renamedBack);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
