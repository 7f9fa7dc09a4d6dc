#!/usr/bin/env python3
"""Installs the build into a folder of its own (cmake --install --prefix)
and fails when a file the program ships is not in its place, or when an
installed program carries a library search path (RPATH/RUNPATH) of its own:
the installed programs find the system's libraries and nothing of the build
tree.

Usage: check_install_tree.py CMAKE BUILD_DIR PREFIX

The installed tree stays in PREFIX for the tests that read it."""

import os
import shutil
import subprocess
import sys

EXPECTED = [
    "bin/qarvel",
    "bin/qarvel-admin",
    "share/qarvel/translations/qarvel_ar.qm",
    "share/qarvel/help/help_en.html",
    "share/qarvel/help/help_ar.html",
    "share/applications/qarvel.desktop",
    "share/icons/hicolor/scalable/apps/qarvel.svg",
    "share/doc/qarvel/copyright",
    "share/doc/qarvel/changelog.gz",
] + ["share/icons/hicolor/%dx%d/apps/qarvel.png" % (s, s)
     for s in (16, 24, 32, 48, 64, 128, 256)]


def search_paths(program):
    """The RPATH and RUNPATH entries of an ELF program (readelf -d)."""
    result = subprocess.run(["readelf", "-d", program], capture_output=True, text=True,
                            check=True)
    return [line.strip() for line in result.stdout.splitlines()
            if "(RPATH)" in line or "(RUNPATH)" in line]


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    cmake, build_dir, prefix = sys.argv[1:]
    if shutil.which("readelf") is None:
        print("not installed: readelf (binutils)")
        return 77
    shutil.rmtree(prefix, ignore_errors=True)
    result = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        print("FAILED: cmake --install %s --prefix %s" % (build_dir, prefix))
        return 1

    problems = []
    for name in EXPECTED:
        if not os.path.isfile(os.path.join(prefix, name)):
            problems.append("missing: " + name)
    metainfo = os.path.join(prefix, "share/metainfo")
    if not os.path.isdir(metainfo) or not any(
            f.endswith(".metainfo.xml") for f in os.listdir(metainfo)):
        problems.append("missing: share/metainfo/*.metainfo.xml")
    for program in ("bin/qarvel", "bin/qarvel-admin"):
        path = os.path.join(prefix, program)
        if os.path.isfile(path):
            for entry in search_paths(path):
                problems.append("%s has a library search path: %s" % (program, entry))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("installed into %s" % prefix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
