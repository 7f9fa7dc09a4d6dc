#!/usr/bin/env python3
"""Fails when code under src/gui looks a widget up by its object name
(findChild / findChildren with a name), outside the files listed below.

A page that needs something of another window gets it as a typed pointer
or talks to it through a signal; a lookup by name silently finds nothing
once the other window renames its widget."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxsource  # noqa: E402

# Files that look up by name only inside the window they belong to.
ALLOWED = {
    # Finds the resize watcher it put on the grid itself, so that a grid is
    # watched once.
    "src/gui/shell/GridLayoutStore.cpp",
}

CALL = re.compile(r"\bfindChild(?:ren)?\s*<")
NO_NAME = re.compile(r'^(?:QString\s*\(\s*\)|\{\s*\}|"S\d+"|Qt::\w+.*)$')


def call_arguments(code, start):
    """The text between the parentheses of the call whose template
    arguments open at start, or None."""
    depth, i = 0, start
    while i < len(code):  # skip the template arguments
        if code[i] == "<":
            depth += 1
        elif code[i] == ">":
            depth -= 1
            if depth == 0:
                break
        i += 1
    i += 1
    while i < len(code) and code[i].isspace():
        i += 1
    if i >= len(code) or code[i] != "(":
        return None
    depth, j = 0, i
    while j < len(code):
        if code[j] in "([{":
            depth += 1
        elif code[j] in ")]}":
            depth -= 1
            if depth == 0:
                return code[i + 1:j]
        j += 1
    return None


def first_argument(arguments):
    depth = 0
    for k, c in enumerate(arguments):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            return arguments[:k].strip()
    return arguments.strip()


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found, used = [], set()
    for path in cxxsource.source_files(root, ["src/gui"]):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            code, values = cxxsource.strip_comments_and_literals(f.read())
        for m in CALL.finditer(code):
            arguments = call_arguments(code, m.end() - 1)
            if arguments is None:
                continue
            first = first_argument(arguments)
            if not first:
                continue
            literal = re.fullmatch(r'"S(\d+)"', first)
            if literal and values[int(literal.group(1))] == "":
                continue
            if not literal and NO_NAME.match(first):
                continue
            if rel in ALLOWED:
                used.add(rel)
                continue
            shown = re.sub(r'"S(\d+)"', lambda v: '"%s"' % values[int(v.group(1))], first)
            found.append("%s:%d: %s(%s)" % (rel, code.count("\n", 0, m.start()) + 1,
                                            code[m.start():m.end() - 1].strip(), shown))
    for rel in sorted(ALLOWED - used):
        print("note: %s is allowed but looks nothing up by name any more" % rel)
    if found:
        print("widgets looked up by object name (hand the page a typed pointer or a signal):")
        print("\n".join(found))
        return 1
    print("no window looks up widgets by name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
