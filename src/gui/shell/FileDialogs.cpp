#include "gui/shell/FileDialogs.h"

#include "core/shell/AppState.h"
#include "gui/shell/MsgBox.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QQueue>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace {

// The year databases of the data folder and SQLite's files beside them.
// Their locks are record locks of this process: opening and closing any of
// these files outside SQLite would drop them all, and another program could
// then take the year for unused and remove its write-ahead log under us.
bool isYearFileName(const QString &name)
{
    static const QRegularExpression yearFile(QStringLiteral("\\.sqlite(-wal|-shm|-journal)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return yearFile.match(name).hasMatch();
}

// Icons and type names from the name alone. Qt's own provider finds a
// file's type by reading its first bytes when the name does not tell it.
class NameOnlyIconProvider final : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return icon(QAbstractFileIconProvider::Drive);
        return icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                 : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return FileDialogs::tr("Folder");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? FileDialogs::tr("File")
                                : FileDialogs::tr("%1 File").arg(suffix.toUpper());
    }
};

// Leaves the year databases out of every list a file dialog shows.
class HideYearFiles final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || !isYearFileName(files->fileName(index));
    }
};

QQueue<QString> &names()
{
    static QQueue<QString> queue;
    return queue;
}

QQueue<bool> &printAnswers()
{
    static QQueue<bool> queue;
    return queue;
}

QStringList &asked()
{
    static QStringList captions;
    return captions;
}

bool autoAnswer()
{
    return qEnvironmentVariableIsSet("QARVEL_MSGBOX_AUTOANSWER");
}

enum class Mode { Open, Save, Folder };

QString show(Mode mode, QWidget *parent, const QString &caption, const QString &dir,
             const QString &filter);

QString choose(Mode mode, QWidget *parent, const QString &caption, const QString &dir,
               const QString &filter)
{
    asked().append(caption);
    QString chosen;
    if (!names().isEmpty())
        chosen = names().dequeue();
    else if (!autoAnswer())
        chosen = show(mode, parent, caption, dir, filter);
    // Writing over a year database, or reading one as a file, would take it
    // from under SQLite.
    if (!chosen.isEmpty() && FileDialogs::isYearFile(chosen)) {
        MsgBox::error(parent,
                      FileDialogs::tr("\"%1\" is a year database of the program and "
                                      "cannot be chosen here.")
                          .arg(QFileInfo(chosen).fileName()));
        return QString();
    }
    return chosen;
}

QString show(Mode mode, QWidget *parent, const QString &caption, const QString &dir,
             const QString &filter)
{

    // Outlives the dialog, whose folder reader asks it from another thread.
    const NameOnlyIconProvider icons;
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setLayoutDirection(appState().IsArabic ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt's own dialog, whose reading of the folder we decide: a desktop's
    // dialog would read the files to find their types and preview them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(const_cast<NameOnlyIconProvider *>(&icons));
    dialog.setProxyModel(new HideYearFiles(&dialog));
    switch (mode) {
    case Mode::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case Mode::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString FileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                  const QString &filter)
{
    return choose(Mode::Open, parent, caption, dir, filter);
}

QString FileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                  const QString &filter)
{
    return choose(Mode::Save, parent, caption, dir, filter);
}

QString FileDialogs::folder(QWidget *parent, const QString &caption, const QString &dir)
{
    return choose(Mode::Folder, parent, caption, dir, QString());
}

bool FileDialogs::print(QWidget *parent, QPrinter *printer)
{
    asked().append(QStringLiteral("print"));
    if (!printAnswers().isEmpty())
        return printAnswers().dequeue();
    if (autoAnswer())
        return false;
    QPrintDialog dialog(printer, parent);
    dialog.setLayoutDirection(appState().IsArabic ? Qt::RightToLeft : Qt::LeftToRight);
    return dialog.exec() == QDialog::Accepted;
}

bool FileDialogs::isYearFile(const QString &path)
{
    return isYearFileName(QFileInfo(path).fileName());
}

void FileDialogs::queueFileName(const QString &path)
{
    names().enqueue(path);
}

void FileDialogs::queuePrintAnswer(bool accepted)
{
    printAnswers().enqueue(accepted);
}

void FileDialogs::clearQueues()
{
    names().clear();
    printAnswers().clear();
}

QStringList FileDialogs::askedCaptions()
{
    return asked();
}

void FileDialogs::clearAsked()
{
    asked().clear();
}
