"""Small reader of C++ sources for the checks of the tree: string literals
and code with the comments taken out."""

import os
import re

SOURCE_SUFFIXES = (".cpp", ".h")


def source_files(root, folders):
    """The C++ files under the given folders of root, sorted."""
    found = []
    for folder in folders:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            for name in filenames:
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.join(dirpath, name))
    return sorted(found)


_RAW_START = re.compile(r'(?:u8|u|U|L)?R"([^ ()\\\t\n]{0,16})\(')


def literals(text):
    """Yields (line, value) for each string literal of text; literals that
    follow each other with only blanks or comments between them are joined,
    as the compiler joins them."""
    i, n, line = 0, len(text), 1
    pending, pending_line, gap_only = None, 0, False
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        raw = _RAW_START.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = n if end < 0 else end
            value, start_line = text[raw.end():end], line
            line += text.count("\n", i, end)
            i = end + len(raw.group(1)) + 2
        elif c == '"':
            j, parts = i + 1, []
            while j < n and text[j] != '"' and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    parts.append(text[j:j + 2])
                    j += 2
                else:
                    parts.append(text[j])
                    j += 1
            value, start_line = "".join(parts), line
            i = j + 1
        elif c == "'":
            # A digit separator (1'000) is not a character literal.
            if i > 0 and text[i - 1].isdigit():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            if pending is not None:
                yield pending_line, pending
                pending = None
            continue
        else:
            if pending is not None:
                yield pending_line, pending
                pending = None
            i += 1
            continue
        if pending is None:
            pending, pending_line = value, start_line
        else:
            pending += value
    if pending is not None:
        yield pending_line, pending


def strip_comments_and_literals(text):
    """text with comments blanked and each literal replaced by "S<n>" (its
    index into the returned list of literal values); line breaks are kept so
    that offsets still map to the same lines."""
    out, values = [], []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j) or " ")
            i = j
            continue
        raw = _RAW_START.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = n if end < 0 else end
            values.append(text[raw.end():end])
            out.append('"S%d"' % (len(values) - 1) + "\n" * text.count("\n", i, end))
            i = end + len(raw.group(1)) + 2
            continue
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            values.append(text[i + 1:j])
            out.append('"S%d"' % (len(values) - 1))
            i = j + 1
            continue
        if c == "'" and not (i > 0 and text[i - 1].isdigit()):
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append("' '")
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out), values
