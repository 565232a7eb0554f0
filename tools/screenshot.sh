#!/bin/bash
# Makes docs/screenshot.png: the whole program's window under Xvfb, after
# reset is released and the stored program has run nine clock presses.
# Usage: tools/screenshot.sh [path/to/korvat]   (default build/korvat)
set -euo pipefail
cd "$(dirname "$0")/.."
KORVAT=${1:-build/korvat}
OUT=docs/screenshot.png

need=""
for tool in Xvfb:xvfb xdotool:xdotool xwd:x11-apps xwdtopnm:netpbm pnmtopng:netpbm; do
    command -v "${tool%%:*}" >/dev/null || need="$need ${tool#*:}"
done
if [ -n "$need" ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $need
fi
if [ ! -x "$KORVAT" ]; then
    cmake -S . -B build && cmake --build build -j "$(nproc)"
fi

xvfb_pid="" korvat_pid=""
cleanup() {
    [ -n "$korvat_pid" ] && kill "$korvat_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$fdfile"
}
fdfile=$(mktemp)
trap cleanup EXIT

# Xvfb picks a free display and writes its number on descriptor 3.
Xvfb -displayfd 3 -screen 0 1100x900x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$fdfile")"

"$KORVAT" -g 1025x825+0+0 >/dev/null 2>&1 &
korvat_pid=$!
title=$(sed -n 's/^constexpr const char windowTitle\[\] = "\(.*\)";$/\1/p' header/WindowTitle.h)
win=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n1)
sleep 1

# Release reset, then nine clock presses: word 0 is written back into Reg1.
for key in 0 1 1 1 1 1 1 1 1 1; do
    xdotool key --window "$win" "$key" 2>/dev/null
    sleep 0.4
done

mkdir -p docs
xwd -silent -id "$win" | xwdtopnm 2>/dev/null | pnmtopng > "$OUT"
echo "wrote $OUT"
