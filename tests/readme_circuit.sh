#!/bin/sh
# Builds the README's example circuit outside the tree with the README's own
# compile line, runs it, and checks what it prints.
#   readme_circuit.sh SOURCE_DIR BUILD_DIR [LINK_FLAGS]
# LINK_FLAGS is appended to the compile line (a sanitizer build needs its
# runtime); the library comes from BUILD_DIR.
set -u
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
extra=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

section() { awk '/^## Your own circuit/{on=1; next} /^## /{on=0} on' "$source/README.md"; }
section | awk '/^```cpp/{on=1; next} /^```/{on=0} on' > "$work/circuit.cpp"
line=$(section | grep '^g++ ')
[ -s "$work/circuit.cpp" ] && [ -n "$line" ] || { echo "README: no example circuit or compile line"; exit 1; }

cd "$work"
KORVAT=$source
line=$(printf '%s' "$line" | sed "s|\$KORVAT/build/|$build/|g")
eval "$line $extra" || { echo "compile line failed: $line $extra"; exit 1; }
./circuit -X -T 120 > out.txt 2> err.txt
status=$?
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }

# The clock goes to ZERO at 10 (quick and lazy delays 7 and 10 from
# UNINITIALIZED), rises at 14 and 19 (4 and 9 after it was seen ZERO) and
# falls again 50 + 9 later; the inverter follows 10 after each change.
failed=0
for expected in \
    "There are 4 components." \
    "There are 4 signals." \
    "Time = 10  Probe for clock at ba  Value = ZERO" \
    "Time = 19  Probe for clock at ba  Value = ONE" \
    "Time = 78  Probe for clock at ba  Value = ZERO" \
    "Time = 20  Probe for inverse at bb  Value = ONE" \
    "Time = 29  Probe for inverse at bb  Value = ZERO"; do
    grep -qxF "$expected" err.txt || { echo "missing: $expected"; failed=1; }
done
exit $failed
