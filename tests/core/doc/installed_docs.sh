#!/usr/bin/env bash
# The installed documentation: both manual pages compressed without a name or
# time stamp where man finds them, rendering without a warning, and the
# examples of the nightly backup, the script executable.
#
#   installed_docs.sh BUILD_DIR WORK_DIR
set -uo pipefail

build=$1
work=$2
failures=0
fail() {
    printf 'FAIL: %s\n' "$*"
    failures=$((failures + 1))
}

rm -rf -- "$work"
# Only the rules of the doc folder: the test does not depend on how the
# programs are installed.
if ! cmake -DCMAKE_INSTALL_PREFIX="$work/prefix" -P "$build/doc/cmake_install.cmake" \
    > "$work.log" 2>&1; then
    cat "$work.log"
    echo "FAIL: the installation failed"
    exit 1
fi
rm -f -- "$work.log"

for page in qarvel qarvel-admin; do
    file=$work/prefix/share/man/man1/$page.1.gz
    if [[ ! -f $file ]]; then
        fail "$page.1.gz is not installed: $(find "$work/prefix" -type f)"
        continue
    fi
    gzip -t "$file" || fail "$file is no gzip file"
    # Bytes 4-7: the time stamp; flag 0x08: a file name. Both stay out.
    header=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [[ ${header:6:2} == 00 && ${header:8:8} == 00000000 ]] \
        || fail "$page.1.gz holds a name or a time stamp: $header"
    if command -v man > /dev/null; then
        text=$(MANWIDTH=100 man --warnings -l "$file" 2> "$work/$page.warnings")
        [[ -s $work/$page.warnings ]] && fail "man warns about $page: $(cat "$work/$page.warnings")"
        grep -q "^NAME" <<< "$text" || fail "$page renders without a NAME section"
        grep -qE "^ +$page - " <<< "$text" || fail "$page renders without its name line"
        # The page as the user reads it ("man -M prefix/share/man page").
        MANWIDTH=100 man -M "$work/prefix/share/man" "$page" 2> /dev/null | grep -q "SYNOPSIS" \
            || fail "man does not find $page in the installed folder"
    fi
done

examples=$(find "$work/prefix/share/doc" -type d -name examples)
if [[ -z $examples ]]; then
    fail "no examples folder: $(find "$work/prefix" -type f)"
else
    for f in qarvel-backup.service qarvel-backup.timer qarvel-nightly-backup; do
        [[ -f $examples/$f ]] || fail "$f is not installed in $examples"
    done
    [[ -x $examples/qarvel-nightly-backup ]] || fail "the backup script is not executable"
fi

if [[ $failures -gt 0 ]]; then
    exit 1
fi
rm -rf -- "$work"
echo "all passed"
