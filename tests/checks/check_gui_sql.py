#!/usr/bin/env python3
"""Fails when a string literal under src/gui holds SQL text.

The statements of the program live in src/core; the windows call the core
classes. SQL is written in upper case here, so the keywords are matched with
their case, which keeps English texts such as "Select an item" out."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxsource  # noqa: E402

SQL = re.compile(
    r"\bSELECT\s+(?:DISTINCT\s+)?[\w*\"(%]"
    r"|\bINSERT\s+(?:OR\s+\w+\s+)?INTO\b"
    r"|\bUPDATE\s+[\w\"%.]+\s+SET\b"
    r"|\bDELETE\s+FROM\b"
    r"|\b(?:CREATE|ALTER|DROP)\s+(?:UNIQUE\s+|TEMP\s+|TEMPORARY\s+)?"
    r"(?:TABLE|INDEX|VIEW|SEQUENCE|TRIGGER|DATABASE|SCHEMA)\b"
    r"|\bTRUNCATE\s+(?:TABLE\s+)?\w"
    r"|\bPRAGMA\s+\w"
    r"|\bSET\s+(?:SESSION\s+)?\w+\s+(?:TO|AS)\b"
    r"|\bWHERE\s+(?:\(|NOT\b|[\w.\"%]+\s*(?:=|<|>|!=|\(|\bIN\b|\bLIKE\b|\bIS\b|\bBETWEEN\b))"
    r"|\b(?:ORDER|GROUP)\s+BY\s+[\w\"%]"
    r"|\bJOIN\s+[\w\"%]+(?:\s+\w+)?\s+ON\b")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = []
    for path in cxxsource.source_files(root, ["src/gui"]):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, value in cxxsource.literals(text):
            # Escaped quotes and line breaks read as the SQL text they stand for.
            value = value.replace('\\"', '"').replace("\\n", "\n").replace("\\t", " ")
            if SQL.search(value):
                shown = value if len(value) <= 70 else value[:67] + "..."
                found.append("%s:%d: %s" % (os.path.relpath(path, root), line, shown))
    if found:
        print("SQL text in string literals under src/gui (move the statements into a "
              "class of src/core):")
        print("\n".join(found))
        return 1
    print("no SQL text under src/gui")
    return 0


if __name__ == "__main__":
    sys.exit(main())
