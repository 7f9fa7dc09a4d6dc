#!/usr/bin/env python3
"""Fails when code of the program opens files in a way that can open a year
database outside SQLite.

SQLite's locks on a year file are record locks of the process: when anything
else in the process opens and closes the same file, the operating system
drops them all, and another program then takes the year for unused and
removes its write-ahead log while the program goes on writing into it.

- A file dialog is made only by FileDialogs (src/gui/shell/FileDialogs.cpp),
  whose dialogs read no file and never list a year file: no QFileDialog, and
  no static QFileDialog::get... chooser, elsewhere.
- No file type is found from a file's content (QMimeDatabase reads files)
  and no QFileIconProvider is used outside FileDialogs."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxsource  # noqa: E402

ALLOWED = {"src/gui/shell/FileDialogs.cpp"}
USES = re.compile(r"\b(QFileDialog|QMimeDatabase|QFileIconProvider)\b")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = []
    for path in cxxsource.source_files(root, ["src"]):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel in ALLOWED:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            code, _ = cxxsource.strip_comments_and_literals(f.read())
        for m in USES.finditer(code):
            found.append("%s:%d: %s" % (rel, code.count("\n", 0, m.start()) + 1, m.group(1)))
    if found:
        print("file dialogs, icon providers or content type detection outside FileDialogs "
              "(they may open a year file and drop its locks):")
        print("\n".join(found))
        return 1
    print("only FileDialogs makes file dialogs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
