#!/usr/bin/env bash
# The nightly backup script on a real data folder: a dated, verified backup
# of the current year that restores to the same data, the last N kept,
# nothing removed when a backup fails, the year before in January, and the
# systemd units accepted by systemd-analyze when it is there.
#
#   nightly_backup.sh QARVEL_ADMIN DOC_SYSTEMD_DIR WORK_DIR
set -uo pipefail

admin=$1
units=$2
work=$3
script=$units/qarvel-nightly-backup

failures=0
fail() {
    printf 'FAIL: %s\n' "$*"
    failures=$((failures + 1))
}
expect_status() { # expected actual what
    [[ $2 -eq $1 ]] || fail "$3: exit status $2, expected $1"
}
count_backups() { # folder name
    find "$1" -maxdepth 1 -type f -name "$2-????????-??????.bak" | wc -l
}

rm -rf -- "$work"
mkdir -p -- "$work/bin"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/run
mkdir -p -- "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QARVEL_ADMIN=$admin

year=$(date +%Y)
name=QarvelDATA$year
data=$work/shop
backups=$work/backups

"$admin" --data "$data" generate "$name" --items 30 --accounts 6 --documents 12 --lines 40 \
    --vouchers 6 --seed 7 > "$work/generate.log" || {
    cat "$work/generate.log"
    echo "FAIL: cannot generate $name"
    exit 1
}
items_query='SELECT COUNT(*) AS n, SUM("Rate") AS rates FROM "CodeTb"'
"$admin" --data "$data" query "$name" "$items_query" > "$work/items.before" \
    || fail "cannot count the items of $name"
[[ $(tail -n 1 "$work/items.before") == 30* ]] \
    || fail "generate made no 30 items: $(cat "$work/items.before")"

# Older backups of earlier nights, and files that are no nightly backups.
mkdir -p -- "$backups"
for night in 01 02 03 04 05; do
    echo old > "$backups/$name-200001$night-023000.bak"
done
echo other > "$backups/QarvelDATA1999-20000101-023000.bak"
echo mine > "$backups/$name-by-hand.bak"

# 1. A run keeps the new backup and the two newest old ones.
"$script" --data "$data" --keep 3 "$backups" > "$work/run1.log" 2>&1
expect_status 0 $? "nightly backup"
new=$(find "$backups" -maxdepth 1 -name "$name-$(date +%Y%m%d)-??????.bak")
[[ -n $new && $(wc -l <<< "$new") -eq 1 ]] || fail "no single dated backup of today: '$new'"
[[ $(count_backups "$backups" "$name") -eq 3 ]] \
    || fail "3 backups should be kept: $(ls "$backups")"
[[ -e $backups/$name-20000105-023000.bak && -e $backups/$name-20000104-023000.bak ]] \
    || fail "the newest old backups were removed: $(ls "$backups")"
[[ ! -e $backups/$name-20000103-023000.bak ]] || fail "the oldest backups were kept"
[[ -e $backups/QarvelDATA1999-20000101-023000.bak && -e $backups/$name-by-hand.bak ]] \
    || fail "files that are no nightly backups of $name were removed"
[[ $(stat -c %a "$new") == 600 ]] || fail "the backup is readable by others: $(stat -c %a "$new")"
"$admin" --data "$data" verify "$new" > /dev/null || fail "the backup does not verify"
# It restores to the same data.
"$admin" --data "$work/restored" restore "$name" "$new" > /dev/null || fail "restore failed"
"$admin" --data "$work/restored" query "$name" "$items_query" > "$work/items.after"
cmp -s "$work/items.before" "$work/items.after" \
    || fail "the restored year differs: $(cat "$work/items.before") / $(cat "$work/items.after")"
"$admin" --data "$work/restored" check "$name" > /dev/null || fail "the restored year fails check"

# 2. A damaged backup: status 1, kept apart as .bad, no old backup removed.
cat > "$work/bin/damaging-admin" <<WRAP
#!/bin/sh
"$admin" "\$@" || exit \$?
if [ "\$3" = backup ]; then printf 'x' >> "\$5"; fi
WRAP
chmod +x "$work/bin/damaging-admin"
sleep 1 # a new second, so that the backup gets a name of its own
before=$(find "$backups" -maxdepth 1 -type f -printf '%f\n' | sort)
QARVEL_ADMIN=$work/bin/damaging-admin "$script" --data "$data" --keep 1 "$backups" \
    > "$work/run2.log" 2>&1
expect_status 1 $? "damaged backup"
bad=$(find "$backups" -maxdepth 1 -name "$name-*.bad" | wc -l)
[[ $bad -eq 1 ]] || fail "the damaged backup was not kept apart: $(ls "$backups")"
after=$(find "$backups" -maxdepth 1 -type f ! -name '*.bad' -printf '%f\n' | sort)
[[ $before == "$after" ]] || fail "backups changed after a failure: $before / $after"
grep -q damaged "$work/run2.log" || fail "the failure was not reported: $(cat "$work/run2.log")"

# 3. No such company: status 1, nothing written or removed.
before=$(ls "$backups")
"$script" --data "$data" --company NOPE --keep 1 "$backups" > "$work/run3.log" 2>&1
expect_status 1 $? "missing company"
[[ $before == "$(ls "$backups")" ]] || fail "backups changed for a missing company"

# 4. Wrong use: status 2.
"$script" --keep 0 "$backups" > /dev/null 2>&1
expect_status 2 $? "--keep 0"
"$script" --data "$data" > /dev/null 2>&1
expect_status 2 $? "no backup folder"

# 5. In January the year before is backed up as well; the new year may be
# missing then, but not later in the year.
next=$((year + 1))
cat > "$work/bin/date" <<WRAP
#!/bin/sh
case "\$1" in
+%Y) echo $next ;;
+%m) echo "\$FAKE_MONTH" ;;
*) echo ${next}\${FAKE_MONTH}02-023000 ;;
esac
WRAP
chmod +x "$work/bin/date"
FAKE_MONTH=01 PATH=$work/bin:$PATH "$script" --data "$data" "$work/january" \
    > "$work/run4.log" 2>&1
expect_status 0 $? "January without the new year"
[[ -e $work/january/$name-${next}0102-023000.bak ]] \
    || fail "the year before was not backed up in January: $(ls "$work/january")"
FAKE_MONTH=03 PATH=$work/bin:$PATH "$script" --data "$data" "$work/march" \
    > "$work/run5.log" 2>&1
expect_status 1 $? "March without the current year"
grep -q "QarvelDATA$next" "$work/run5.log" || fail "the missing year was not named"
# Two runs in the same second: the second one writes over nothing.
FAKE_MONTH=01 PATH=$work/bin:$PATH "$script" --data "$data" "$work/january" \
    > "$work/run7.log" 2>&1
expect_status 1 $? "a second run in the same second"
grep -q "already" "$work/run7.log" || fail "the name taken was not reported"
"$admin" verify "$work/january/$name-${next}0102-023000.bak" > /dev/null \
    || fail "the first backup of the second was damaged by the second run"
[[ -z $(find "$work/january" -name '*.new' -o -name '*.bad') ]] \
    || fail "files left behind: $(ls "$work/january")"
# --year backs up the year asked for.
FAKE_MONTH=03 PATH=$work/bin:$PATH "$script" --data "$data" --year "$year" "$work/byyear" \
    > "$work/run6.log" 2>&1
expect_status 0 $? "--year"
[[ $(count_backups "$work/byyear" "$name") -eq 1 ]] || fail "--year wrote no backup"

# 6. The units.
if command -v systemd-analyze > /dev/null; then
    mkdir -p -- "$HOME/.local/bin"
    cp -- "$script" "$HOME/.local/bin/"
    # It reports a line it ignores without failing: any output is a fault.
    systemd-analyze --user --man=no verify "$units/qarvel-backup.service" \
        "$units/qarvel-backup.timer" > "$work/verify.log" 2>&1
    if grep -q 'Failed to initialize manager' "$work/verify.log"; then
        echo "systemd-analyze cannot run here: the units were not verified"
    elif [[ -s $work/verify.log ]]; then
        fail "systemd-analyze verify: $(cat "$work/verify.log")"
    fi
fi

if [[ $failures -gt 0 ]]; then
    for log in "$work"/run*.log; do
        printf '== %s\n' "$log"
        cat "$log"
    done
    exit 1
fi
rm -rf -- "$work"
echo "all passed"
