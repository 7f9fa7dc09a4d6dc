#!/usr/bin/env python3
"""Fails when the desktop entry or the AppStream file is not valid for the
desktops and software centres that read them.

Usage: check_desktop_files.py DESKTOP_FILE METAINFO_FILE

Exits with 77 (skipped) when desktop-file-validate or appstreamcli is not
installed (packages desktop-file-utils and appstream)."""

import shutil
import subprocess
import sys


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    output = (result.stdout + result.stderr).strip()
    if result.returncode != 0:
        print("FAILED: " + " ".join(command))
        print(output)
        return False
    if output:
        print(output)
    return True


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    desktop, metainfo = sys.argv[1], sys.argv[2]
    missing = [tool for tool in ("desktop-file-validate", "appstreamcli")
               if shutil.which(tool) is None]
    if missing:
        print("not installed: " + ", ".join(missing))
        return 77
    ok = run(["desktop-file-validate", desktop])
    # Without the network: the screenshot's address is not fetched.
    ok = run(["appstreamcli", "validate", "--no-net", "--explain", metainfo]) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
