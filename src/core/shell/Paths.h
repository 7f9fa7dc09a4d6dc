#pragma once

#include <QString>

// The files the program ships beside its executable: the translations and
// the help pages, in <prefix>/share/qarvel when installed
// (<prefix>/bin/qarvel), and in <build>/share/qarvel of a build tree
// (<build>/bin/qarvel). Nothing is looked up by an absolute path known at
// build time, so an installed tree can be moved as a whole. When the folder
// is missing the program uses the copies compiled into it.
namespace Paths {

// The shipped-files folder that belongs to an executable in `executableDir`
// (absolute, without a trailing separator); empty when there is none.
QString shareDirFor(const QString &executableDir);
// shareDirFor() of the running program.
QString shareDir();
// The absolute file name of `relative` (e.g. "help/help_en.html") in
// shareDir(); empty when the folder or the file is missing.
QString shippedFile(const QString &relative);

} // namespace Paths
