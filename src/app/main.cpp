#include "core/data/AppDir.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/Version.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

const char kUsage[] =
    "Usage: qarvel [--data DIR] [--quit-at-login]\n"
    "A retail store's stock, trading documents, point of sale and accounts.\n"
    "\n"
    "  --data DIR       the data folder: dbOptions.txt, the embedded year databases,\n"
    "                   backups (default: the per-user application data folder)\n"
    "  --quit-at-login  end as soon as the start-up has brought up the login window\n"
    "  -h, --help       show this text and exit\n"
    "  -v, --version    show the version and exit\n"
    "\n"
    "Qt's own options (for example -platform offscreen) are accepted as well.\n";

// --help and --version are answered before anything else is made: no
// window, no data folder, no database.
bool answeredAtOnce(int argc, char *argv[], int *status)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--data") == 0) {
            ++i; // its value is a folder name, whatever it reads
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0
                   || std::strcmp(arg, "-help") == 0 || std::strcmp(arg, "-?") == 0) {
            std::fputs(kUsage, stdout);
            *status = 0;
            return true;
        } else if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("%s %s\n", qPrintable(programName()), qPrintable(programVersion()));
            *status = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (int status = 0; answeredAtOnce(argc, argv, &status))
        return status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(programName());
    QApplication::setApplicationVersion(programVersion());
    // The desktop menu entry (qarvel.desktop) that started the program, for
    // its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("qarvel"));

    const QStringList arguments = QApplication::arguments();
    appState().AppDir = AppDir::fromArguments(arguments);
    // --quit-at-login: end as soon as the start-up has brought up the login
    // window (or the main window, when no login is asked for).
    const bool quitAtLogin = arguments.contains(QStringLiteral("--quit-at-login"));

    TDataFormSQL data;
    TStoreForm window(data);
    if (quitAtLogin) {
        QObject::connect(&window, &TStoreForm::startupFinished, &app, [&window] {
            QTimer::singleShot(0, &window, [&window] {
                window.closeWithoutQuestions();
                QCoreApplication::quit();
            });
        });
    }
    window.show();
    return QApplication::exec();
}
