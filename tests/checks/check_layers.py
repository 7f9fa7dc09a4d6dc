#!/usr/bin/env python3
"""Fails when an include crosses the layers of the tree upwards.

    src/core   QtCore and QtSql only; nothing of print, gui, admin, app or tools
    src/print  nothing of gui, admin, app or tools

Usage: check_layers.py SOURCE_ROOT [QT_HEADERS_DIR]"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxsource  # noqa: E402

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# Layers a folder of src/ must not include.
FORBIDDEN_LAYERS = {
    "core": ("print", "gui", "admin", "app", "tools"),
    "print": ("gui", "admin", "app", "tools"),
}
# Qt modules that draw or show something; the core library links none of them.
GUI_MODULES = ("QtGui", "QtWidgets", "QtPrintSupport", "QtCharts", "QtOpenGL",
               "QtOpenGLWidgets", "QtSvg", "QtSvgWidgets", "QtQuick", "QtQml",
               "QtUiTools", "QtDesigner")
ALLOWED_CORE_MODULES = ("QtCore", "QtSql")
# When the Qt headers are not found: the usual GUI classes.
FALLBACK_GUI_HEADERS = {
    "QWidget", "QApplication", "QGuiApplication", "QColor", "QPainter", "QImage",
    "QPixmap", "QFont", "QFontMetrics", "QIcon", "QBrush", "QPen", "QPalette",
    "QPrinter", "QPdfWriter", "QTextDocument", "QKeyEvent", "QMouseEvent", "QScreen",
    "QDialog", "QMessageBox", "QLabel", "QLineEdit", "QPushButton", "QTableView",
    "QClipboard", "QAction", "QValidator", "QStandardItemModel", "QPageSize",
}


def qt_header_modules(qt_headers):
    """Maps each header name of the Qt modules to the modules that ship it."""
    modules = {}
    if not qt_headers or not os.path.isdir(qt_headers):
        return modules
    for module in os.listdir(qt_headers):
        folder = os.path.join(qt_headers, module)
        if not module.startswith("Qt") or not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            modules.setdefault(name, set()).add(module)
    return modules


def gui_header(name, modules):
    """The GUI module an angle-bracket include comes from, or None."""
    first = name.split("/")[0]
    if "/" in name:
        return first if first in GUI_MODULES else None
    if not modules:
        return "QtGui/QtWidgets" if name in FALLBACK_GUI_HEADERS else None
    owners = modules.get(name, set())
    if owners & set(ALLOWED_CORE_MODULES):
        return None
    gui = sorted(owners & set(GUI_MODULES))
    return gui[0] if gui else None


def layer_of_quoted(root, path, name):
    """The src/ layer a quoted include lands in (relative to the file, then
    to src/), or None when it is outside src/."""
    src = os.path.join(root, "src")
    for base in (os.path.dirname(path), src):
        target = os.path.normpath(os.path.join(base, name))
        if os.path.exists(target):
            rel = os.path.relpath(target, src)
            return None if rel.startswith("..") else rel.split(os.sep)[0]
    # Not found: judge by the name as written (every include names its layer).
    return name.split("/")[0]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    modules = qt_header_modules(sys.argv[2] if len(sys.argv) > 2 else "")
    if not modules:
        print("note: Qt headers not found, checking the usual GUI classes only")
    found = []
    for layer, forbidden in FORBIDDEN_LAYERS.items():
        for path in cxxsource.source_files(root, ["src/" + layer]):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                kind, name = m.group(1), m.group(2).strip()
                where = "%s:%d" % (os.path.relpath(path, root), text.count("\n", 0, m.start()) + 1)
                if kind == '"':
                    target = layer_of_quoted(root, path, name)
                    if target in forbidden:
                        found.append('%s: src/%s includes "%s" of src/%s'
                                     % (where, layer, name, target))
                elif layer == "core":
                    module = gui_header(name, modules)
                    if module:
                        found.append("%s: src/core includes <%s> of %s (core is QtCore and "
                                     "QtSql only)" % (where, name, module))
    if found:
        print("includes that break the layers (gui -> print -> core):")
        print("\n".join(found))
        return 1
    print("the layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
