#!/bin/sh
# Builds every example circuit of a reference page with the README's compile
# line, runs each command shown after it and compares what the command
# prints with the lines the page shows.
#   doc_examples.sh SOURCE_DIR BUILD_DIR PAGE [LINK_FLAGS]
# An example is a ```cpp block whose first line is #include "Sim.h"; every
# ```console block after it, up to the next example, holds commands ("$ "
# lines) run in the example's folder, each followed by its exact output.
set -u
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
page=$3
extra=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

line=$(awk '/^## Your own circuit/{on=1; next} /^## /{on=0} on' "$source/README.md" | grep '^g++ ')
[ -n "$line" ] || { echo "README: no compile line"; exit 1; }
line=$(printf '%s' "$line" | sed "s|\$KORVAT/build/|$build/|g")

# Split the page: example k becomes k/circuit.cpp (with k/at holding its line
# on the page); its commands become k/cmd.j with their outputs in k/out.j.
awk -v dir="$work" '
    function flush() { if (out != "") close(out); out = "" }
    /^```/ && block == "" {
        block = substr($0, 4); first = 1; start = NR; next
    }
    /^```$/ && block != "" { flush(); block = ""; next }
    block == "cpp" && first {
        first = 0
        if ($0 == "#include \"Sim.h\"") {
            n++; j = 0; system("mkdir -p " dir "/" n)
            print start > (dir "/" n "/at"); close(dir "/" n "/at")
            out = dir "/" n "/circuit.cpp"
        }
    }
    block == "cpp" && out != "" { print > out; next }
    block == "console" && n > 0 && /^\$ / {
        flush(); j++
        print NR > (dir "/" n "/at." j); close(dir "/" n "/at." j)
        print substr($0, 3) > (dir "/" n "/cmd." j); close(dir "/" n "/cmd." j)
        out = dir "/" n "/out." j; printf "" > out
        next
    }
    block == "console" && out != "" { print > out }
' "$source/$page"

examples=$(ls "$work" | sort -n)
[ -n "$examples" ] || { echo "$page: no example circuit"; exit 1; }

failed=0
for k in $examples; do
    dir=$work/$k
    at="$page:$(cat "$dir/at")"
    ls "$dir"/cmd.* >/dev/null 2>&1 || { echo "$at: example without a command"; failed=1; continue; }
    (cd "$dir" && KORVAT=$source eval "$line $extra" > compile.txt 2>&1) || {
        echo "$at: the example does not compile:"; cat "$dir/compile.txt"; failed=1; continue; }
    for cmd in $(cd "$dir" && ls cmd.* | sort -t. -k2 -n); do
        j=${cmd#cmd.}
        (cd "$dir" && sh -c "$(cat "$cmd")" > got.$j 2>&1)
        if ! cmp -s "$dir/out.$j" "$dir/got.$j"; then
            echo "$page:$(cat "$dir/at.$j"): \$ $(cat "$dir/$cmd") printed otherwise (- shown, + printed):"
            diff -u "$dir/out.$j" "$dir/got.$j" | tail -n +3
            failed=1
        fi
    done
done
exit $failed
