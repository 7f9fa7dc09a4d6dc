#!/usr/bin/env python3
"""Fails when a manual page and the --help text of its program disagree, or
when groff warns about a page.

For each program:
  - every entry of --help (a line "  name ..." or "  --option ...") has an
    entry in the COMMANDS or OPTIONS section of the page (a .TP tag) with
    the same synopsis, letter for letter once the fonts are taken out, and
    every tag of those sections has its entry in --help;
  - every option word (-x, --name) of --help is on the page and every
    option word of the page is in --help.

Usage: check_manpages.py SOURCE_ROOT QARVEL QARVEL_ADMIN [GROFF]"""

import os
import re
import subprocess
import sys
import tempfile
from collections import Counter

OPTION = re.compile(r"(?<![\w-])--?[A-Za-z?][\w-]*")
ENTRY = re.compile(r"^  (\S.*)$")
DESCRIBED = re.compile(r"^  (\S.*?)\s{2,}(\S)")

# Special characters of roff that the pages use, as plain text.
ROFF_CHARS = {"dq": '"', "aq": "'", "lq": '"', "rq": '"', "en": "-", "em": "-"}


def roff_to_text(line):
    """A text line of roff without its font changes and escapes."""
    def char(m):
        name = m.group(1)
        if name not in ROFF_CHARS:
            raise ValueError("unknown roff character \\(%s in: %s" % (name, line))
        return ROFF_CHARS[name]

    line = re.sub(r"\\f(\[[^\]]*\]|\(..|.)", "", line)
    line = re.sub(r"\\\((..)", char, line)
    simple = {"-": "-", "&": "", "e": "\\", " ": " ", "~": " ", "%": "", "|": "", "^": ""}

    def escape(m):
        if m.group(1) not in simple:
            raise ValueError("unknown roff escape \\%s in: %s" % (m.group(1), line))
        return simple[m.group(1)]

    return re.sub(r"\\(.)", escape, line)


def macro_to_text(line):
    """The text a font macro line (.B, .BR, .IR ...) puts on the page."""
    m = re.match(r"^\.(B|I|BR|RB|BI|IB|IR|RI|SM|SB)(?:\s+(.*))?$", line)
    if not m:
        return None
    args = re.findall(r'"((?:[^"\\]|\\.)*)"|(\S+)', m.group(2) or "")
    words = [roff_to_text(a or b) for a, b in args]
    return (" " if len(m.group(1)) == 1 else "").join(words)


def squeeze(text):
    return " ".join(text.split())


def read_page(path):
    """Sections of a page: {name: [lines of plain text]}, and the entries
    (tag, body) of its COMMANDS and OPTIONS sections."""
    sections = {}
    entries = []
    current = None
    section = None
    tag_next = False
    with open(path, encoding="utf-8") as f:
        for raw in f.read().splitlines():
            if raw.startswith(".\\\""):
                continue
            if raw.startswith(".SH"):
                section = squeeze(raw[3:].replace('"', ""))
                sections.setdefault(section, [])
                current = None
                continue
            if section is None:
                continue
            if raw.startswith(".TP"):
                tag_next = True
                current = None
                continue
            if raw.startswith(".SS"):
                current = None
                continue
            if raw.startswith("."):
                text = macro_to_text(raw)
                if text is None:
                    continue
            else:
                text = roff_to_text(raw)
            sections[section].append(text)
            if tag_next:
                tag_next = False
                if section in ("COMMANDS", "OPTIONS"):
                    if raw.startswith("."):
                        raise ValueError("%s: a tag is written inline, not with a macro: %s"
                                         % (path, raw))
                    current = (squeeze(text), [])
                    entries.append(current)
            elif current is not None:
                current[1].append(text)
    return sections, entries


def read_help(program):
    """The --help text of a program and its entries: a synopsis each."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as home:
        env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        run = subprocess.run([program, "--help"], capture_output=True, text=True,
                             env=env, timeout=60)
    if run.returncode != 0:
        raise RuntimeError("%s --help: exit status %d\n%s" % (program, run.returncode,
                                                              run.stderr))
    text = run.stdout
    lines = text.splitlines()
    # The column the descriptions start in: the most common one after an
    # entry's synopsis.
    columns = Counter(m.start(2) for m in (DESCRIBED.match(line) for line in lines) if m)
    if not columns:
        raise RuntimeError("%s --help: no entries with a description:\n%s" % (program, text))
    description_column = columns.most_common(1)[0][0]
    entries = []
    current = None
    for line in lines:
        if ENTRY.match(line):
            synopsis = re.split(r"\s{2,}", line.strip(), maxsplit=1)[0]
            current = [synopsis]
            entries.append(current)
        elif line.startswith("   ") and current is not None:
            # A synopsis too long for one line goes on before the column of
            # the descriptions.
            if line[:description_column].strip():
                current.append(re.split(r"\s{2,}", line.strip(), maxsplit=1)[0])
        else:
            current = None
    return text, [squeeze(" ".join(e)) for e in entries]


def options_in(text):
    return set(OPTION.findall(text))


def compare(name, help_text, help_entries, page_path):
    problems = []
    sections, page_entries = read_page(page_path)
    tags = [tag for tag, _ in page_entries]
    if not tags:
        problems.append("%s: no entries under COMMANDS or OPTIONS" % page_path)
    for entry in help_entries:
        if entry not in tags:
            problems.append("%s --help has \"%s\", the page has no such entry" % (name, entry))
    for tag in tags:
        if tag not in help_entries:
            problems.append("%s has the entry \"%s\", %s --help has not"
                            % (page_path, tag, name))
    page_text = "\n".join(line for lines in sections.values() for line in lines)
    help_options = options_in(help_text)
    page_options = options_in(page_text)
    for option in sorted(help_options - page_options):
        problems.append("%s --help names %s, the page does not" % (name, option))
    for option in sorted(page_options - help_options):
        problems.append("%s names %s, %s --help does not" % (page_path, option, name))
    for needed in ("NAME", "SYNOPSIS", "DESCRIPTION", "FILES", "EXIT STATUS", "EXAMPLES",
                   "SEE ALSO"):
        if needed not in sections:
            problems.append("%s has no section %s" % (page_path, needed))
    return problems


def groff_warnings(groff, page):
    run = subprocess.run([groff, "-man", "-ww", "-z", page], capture_output=True, text=True,
                         timeout=60)
    out = (run.stdout + run.stderr).strip()
    if run.returncode != 0 or out:
        return ["groff warns about %s:\n%s" % (page, out or "exit status %d" % run.returncode)]
    return []


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, qarvel, admin = sys.argv[1:4]
    groff = sys.argv[4] if len(sys.argv) > 4 else ""
    if not groff or groff.endswith("-NOTFOUND"):
        groff = None
    problems = []
    for name, program in (("qarvel", qarvel), ("qarvel-admin", admin)):
        page = os.path.join(root, "doc", "man", name + ".1")
        text, entries = read_help(program)
        try:
            problems += compare(name, text, entries, page)
        except ValueError as e:
            problems.append("%s: %s" % (page, e))
        if groff:
            problems += groff_warnings(groff, page)
    for problem in problems:
        print(problem)
    if not groff:
        print("groff is not installed: the pages were compared but not formatted")
    if problems:
        return 1
    return 0 if groff else 77


if __name__ == "__main__":
    sys.exit(main())
