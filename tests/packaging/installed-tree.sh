#!/usr/bin/env bash
# Installs the build below a temporary prefix, moves the tree to another
# folder, and runs both programs from there with a fresh data folder: the
# game must show its home screen from its installed data alone, the CLI deal
# as the build's, the desktop files must be in place, and nothing may be
# written into the installed tree.
# usage: installed-tree.sh BUILD_DIR BINDIR DATADIR
set -euo pipefail
build=$1 bindir=$2 datadir=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/thirteen-install-XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/first" >"$work/install.log"
# A relocatable tree keeps working wherever it is moved.
mv "$work/first" "$work/moved"
prefix=$work/moved
chmod -R a-w "$prefix"
find "$prefix" -printf '%P %s %T@\n' | sort >"$work/before.txt"

for file in "$bindir/thirteen" "$bindir/thirteen-cli" "$datadir/CREDITS.txt" \
  "$datadir/configs/vi.lproj/strings.plist" "$datadir/scenes/home-scene/HomeScene.json" \
  share/applications/com.orvane.thirteen.desktop share/metainfo/com.orvane.thirteen.metainfo.xml \
  share/man/man6/thirteen.6 share/man/man6/thirteen-cli.6 share/icons/hicolor/scalable/apps/thirteen.svg; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
# Each icon is the size its folder names (the PNG header's width and height).
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/thirteen.png"
  if [[ ! -f "$icon" ]]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width $height" == "$size $size" ]] || fail "the ${size}x${size} icon is ${width}x${height}"
done

export THIRTEEN_DATA_DIR=$work/data SDL_AUDIODRIVER=dummy THIRTEEN_CONFIG_URL=
unset THIRTEEN_RESOURCES THIRTEEN_SOURCE_RESOURCES
mkdir -p "$THIRTEEN_DATA_DIR"
if ! "$prefix/$bindir/thirteen" --open home --frames 120 --screenshot "$work/home.png" \
  --dump-nodes "$work/home.json" 2>"$work/game.err"; then
  fail "the installed game failed: $(cat "$work/game.err")"
fi
[[ "$(head -c 8 "$work/home.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
  fail "no screenshot"
grep -q '"scene": *"HomeScene"' "$work/home.json" 2>/dev/null || fail "the home screen is not shown"

"$prefix/$bindir/thirteen-cli" deal --seed 1 >"$work/deal.txt" || fail "the installed CLI failed"
"$build/thirteen-cli" deal --seed 1 >"$work/deal-build.txt"
[[ -s "$work/deal.txt" ]] && cmp -s "$work/deal.txt" "$work/deal-build.txt" ||
  fail "the installed CLI deals otherwise than the build's"
"$prefix/$bindir/thirteen-cli" assets check >"$work/check.txt" 2>&1 ||
  fail "the installed data fails its check: $(cat "$work/check.txt")"

find "$prefix" -printf '%P %s %T@\n' | sort >"$work/after.txt"
cmp -s "$work/before.txt" "$work/after.txt" || fail "the programs wrote into the installed tree"

# The installed game reads the installed tree, not the build it came from:
# without its scene files it stops and names the installed folder.
chmod -R u+w "$prefix"
rm -r "$prefix/$datadir/scenes"
if "$prefix/$bindir/thirteen" --open home --frames 5 2>"$work/broken.err"; then
  fail "the installed game started without its scene files"
fi
grep -qF "$prefix/$datadir/scenes" "$work/broken.err" ||
  fail "the installed game did not name its own data: $(cat "$work/broken.err")"

[[ $failures -eq 0 ]]
