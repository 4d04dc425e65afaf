#!/usr/bin/env bash
# install_test.sh BUILD COMPILER [LINK FLAGS...]: a station directory is laid out whole, the library's example
# builds in it as the documentation says, and a second install keeps the operator's files and links.
set -euo pipefail
build=$1
compiler=$2
shift 2
libraries=$(cd "$(dirname "$0")/.." && pwd)/docs/libraries.md
station=$(mktemp -d)
trap 'rm -r "$station"' EXIT
cd "$station"

cmake --install "$build" --prefix "$station"
for program in tarvolin resolva rostrix tabulox qsl voxlist renovix migralo logver23 widenix; do
    test -x "$program"
done

# Only the installed header and library, as a programmer would have them.
test -s include/memtastr.h
test -s lib/libmemtastr.a
awk '/^## MEMTASTR/ { found = 1 } found && /^```/ { if (inside) exit; inside = 1; next } inside' \
    "$libraries" >example.cpp
test -s example.cpp
documented=$(grep -o 'Build it in the station directory with `[^`]*`' "$libraries" | cut -d '`' -f 2)
read -ra command <<<"$documented"
test "${command[0]}" = c++
"$compiler" "${command[@]:1}" "$@" -o example
test "$(./example)" = "CQ CQ"
rm example example.cpp

own_files=(CONFIG.QX PREFIXES.QX LOGS/SAMPLE/SAMPLE01.CNT)
for file in "${own_files[@]}"; do
    test -s "$file"
    echo mine >"$file"
done
rm EU_MAP.QX
rm EU_BORD.QX
ln -s /nowhere/EU_BORD.QX EU_BORD.QX

cmake --install "$build" --prefix "$station"
test -s EU_MAP.QX
for file in "${own_files[@]}"; do
    test "$(cat "$file")" = mine
done
test "$(readlink EU_BORD.QX)" = /nowhere/EU_BORD.QX
