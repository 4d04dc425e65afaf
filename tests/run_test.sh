#!/usr/bin/env bash
# run_test.sh: ./run lays no station directory into the source tree, nor around it, and builds nothing then; a
# station beside the tree is laid out, and ./run says where once, when it makes the directory.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
home=$(realpath "$(mktemp -d)")
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset TARVOLIN_HOME

# The tree cloned where it is most natural, ~/tarvolin. Building and installing are only noted, and the
# install lays out one program, so that the test is of ./run and takes no minutes.
sources=$home/tarvolin
mkdir -p "$sources/tools" "$home/bin"
cp "$tree/run" "$sources/run"
cat >"$sources/tools/install-packages" <<'EOF'
#!/usr/bin/env bash
echo "install-packages $*" >>"$HOME/calls"
EOF
cat >"$home/bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$HOME/calls"
if [[ $1 == --install ]]; then
    mkdir -p "$4"
    printf '#!/bin/sh\necho WIDENIX\n' >"$4/widenix"
    chmod +x "$4/widenix"
fi
EOF
chmod +x "$sources/run" "$sources/tools/install-packages" "$home/bin/cmake"
export PATH=$home/bin:$PATH
git -C "$sources" init -q
ln -s "$sources" "$home/link"

fail() {
    echo "$*" >&2
    exit 1
}

# Each is a station directory that is the tree, lies in it, or holds it, by name or through a link.
status=$(git -C "$sources" status --porcelain --ignored)
for place in "" "$sources" "$sources/" "$sources/LOGS" "$sources/tools" "$home/link" "$home/link/LOGS" "$home" /; do
    rc=0
    said=$(cd "$home" && TARVOLIN_HOME=$place ./tarvolin/run widenix 2>&1 </dev/null) || rc=$?
    resolved=$(realpath -m "${place:-$sources}")
    ((rc == 1)) || fail "'$place': exit code $rc"
    [[ $said == *"$resolved"* ]] || fail "'$place': the place is not named: $said"
    [[ $said == *"TARVOLIN_HOME=~/station ./run"* && $said == *"every later ./run"* ]] ||
        fail "'$place': no way out is shown: $said"
    [[ ! -e $home/calls ]] || fail "'$place': $(cat "$home/calls")"
    [[ $(git -C "$sources" status --porcelain --ignored) == "$status" ]] || fail "'$place': the tree changed"
done
# Started through a link to the tree, ./run is in the tree all the same.
rc=0
said=$("$home/link/run" widenix 2>&1 </dev/null) || rc=$?
if ((rc != 1)) || [[ -e $home/calls ]]; then
    fail "through a link: exit code $rc: $said"
fi

# Beside the tree, with a name that begins like the tree's, the station is laid out, and said once.
station=$home/tarvolin2
for time in first second; do
    said=$(TARVOLIN_HOME=$station "$sources/run" widenix 2>&1 </dev/null)
    [[ $said == *WIDENIX* && -x $station/widenix ]] || fail "$time: $said"
    count=$(grep -c "^The station directory is $station\.$" <<<"$said" || true)
    [[ $count == "$([[ $time == first ]] && echo 1 || echo 0)" ]] || fail "$time: said $count times: $said"
done
[[ $(git -C "$sources" status --porcelain --ignored) == "$status" ]] || fail "the tree changed"
