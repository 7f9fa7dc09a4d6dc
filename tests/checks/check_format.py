#!/usr/bin/env python3
"""Fails listing the C++ files of src/, tests/ and bench/ (and the top
folder) that .clang-format would change. Fix them with `clang-format -i`.

Usage: check_format.py SOURCE_ROOT CLANG_FORMAT"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxsource  # noqa: E402

SKIP = 77  # the tool is missing: the check is reported as skipped
VERSION = 14  # the version the tree is formatted with


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    tool = sys.argv[2] if len(sys.argv) > 2 else ""
    if not tool or tool.endswith("-NOTFOUND"):
        print("clang-format is not installed (./qarvel deps installs it)")
        return SKIP
    version = subprocess.run([tool, "--version"], capture_output=True, text=True).stdout
    m = re.search(r"version (\d+)", version)
    if not m or int(m.group(1)) != VERSION:
        print("%s is not clang-format %d (%s); other versions format differently"
              % (tool, VERSION, version.strip()))
        return SKIP
    files = cxxsource.source_files(root, ["src", "tests", "bench"])
    files += sorted(os.path.join(root, n) for n in os.listdir(root)
                    if n.endswith(cxxsource.SOURCE_SUFFIXES))
    unformatted = set()
    for k in range(0, len(files), 100):
        run = subprocess.run([tool, "--dry-run", "--Werror", "--style=file"] + files[k:k + 100],
                             capture_output=True, text=True, cwd=root)
        for line in run.stderr.splitlines():
            hit = re.match(r"^(.*?):\d+:\d+: (?:error|warning):", line)
            if hit:
                unformatted.add(os.path.relpath(os.path.join(root, hit.group(1)), root))
        if run.returncode != 0 and not unformatted:
            print(run.stderr)
            return 1
    if unformatted:
        print("not formatted with .clang-format (run clang-format -i on them):")
        print("\n".join(sorted(unformatted)))
        return 1
    print("%d files formatted" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
