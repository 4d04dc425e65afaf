#!/usr/bin/env bash
# install_test.sh BUILD: a station directory is laid out whole, and a second install keeps the operator's files.
set -euo pipefail
station=$(mktemp -d)
trap 'rm -r "$station"' EXIT
cd "$station"

cmake --install "$1" --prefix "$station"
for program in tarvolin resolva rostrix tabulox qsl voxlist renovix migralo logver23 widenix; do
    test -x "$program"
done

own_files=(CONFIG.QX PREFIXES.QX LOGS/SAMPLE/SAMPLE01.CNT)
for file in "${own_files[@]}"; do
    test -s "$file"
    echo mine >"$file"
done
rm EU_MAP.QX

cmake --install "$1" --prefix "$station"
test -s EU_MAP.QX
for file in "${own_files[@]}"; do
    test "$(cat "$file")" = mine
done
