#!/bin/sh
# The program configures, builds and runs whichever packages of the tests and
# the benchmark are missing. Each case tells CMake in a fresh folder that some
# are absent, then checks the lines that say what is left out, that nothing
# else is left out, and that the program builds and runs. With every part
# required (as make test asks), a missing package stops the configure with
# its line instead.
#   without_test_packages.sh SOURCE_DIR WORK_DIR COMPILER
set -u
source=$1
work=$2
compiler=$3
mkdir -p "$work"
failed=0

# What CMake is told is absent.
xtst="-DX11_Xtst_LIB=X11_Xtst_LIB-NOTFOUND -DX11_Xtst_INCLUDE_PATH=X11_Xtst_INCLUDE_PATH-NOTFOUND"
xdamage="-DX11_Xdamage_LIB=X11_Xdamage_LIB-NOTFOUND -DX11_Xdamage_INCLUDE_PATH=X11_Xdamage_INCLUDE_PATH-NOTFOUND"
gtest=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
benchmark=-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

fail() {
    echo "$label: $*"
    failed=1
}

# configure CASE FLAGS...: a fresh folder, an unoptimised build without debug
# information (the cheapest), the configure's output in CASE.log. The flags
# are split at spaces.
configure() {
    dir=$work/$1
    shift
    rm -rf "$dir"
    cmake -S "$source" -B "$dir" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_CXX_COMPILER="$compiler" $@ > "$dir.log" 2>&1
}

targets() { make -s -C "$1" help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' | sort; }

# The lines of the log that contain TEXT, without CMake's indentation, sorted.
lines() { sed 's/^ *//' "$1" | grep -F "$2" | sort; }
# The arguments, one a line, sorted.
expected() { printf '%s\n' "$@" | sort; }

# Everything found, every part required: no line, every target.
label=everything
configure everything -DKORVAT_ALL_PARTS=ON || fail "configure failed"
[ -z "$(lines "$work/everything.log" " not found")" ] || fail "a part is left out"
targets "$work/everything" > "$work/everything.targets"
rm -rf "$work/everything"

# leftout CASE FLAGS REGEX LINE...: with FLAGS the configure says LINEs and
# leaves out exactly the targets that REGEX matches; the program builds and
# runs. The cases run side by side, each building on one core.
pids=""
leftout() {
    (leftoutCase "$@"; exit $failed) &
    pids="$pids $!"
}
leftoutCase() {
    label=$1
    flags=$2
    regex=$3
    shift 3
    if ! configure "$label" "$flags"; then
        fail "configure failed, see $work/$label.log"
        return
    fi
    [ "$(lines "$work/$label.log" " not found: ")" = "$(expected "$@" | sed 's/^/-- /')" ] ||
        fail "other lines than expected: $(lines "$work/$label.log" " not found: ")"
    targets "$dir" > "$dir.targets"
    gone=$(comm -23 "$work/everything.targets" "$dir.targets" | tr '\n' ' ')
    want=$(grep -E "$regex" "$work/everything.targets" | tr '\n' ' ')
    [ "$gone" = "$want" ] || fail "left out: $gone; expected: $want"
    if ! cmake --build "$dir" -j 1 --target korvat-bin > "$dir.build.log" 2>&1; then
        fail "korvat-bin did not build, see $dir.build.log"
        return
    fi
    "$dir/korvat" -X -E > /dev/null 2>&1 || fail "korvat -X -E: status $?"
    rm -rf "$dir"
}

leftout xtst "$xtst" '^window_lines_record_test$' \
    "libXtst not found: window_lines_record_test is not built (make test installs libxtst-dev)" \
    "libXtst not found: the benchmark's window section is not built (make test installs libxtst-dev)"
leftout xdamage "$xdamage" '^$' \
    "libXdamage not found: the benchmark's window section is not built (make test installs libxdamage-dev)"
leftout both "$xtst $xdamage" '^window_lines_record_test$' \
    "libXtst not found: window_lines_record_test is not built (make test installs libxtst-dev)" \
    "libXtst and libXdamage not found: the benchmark's window section is not built (make test installs libxtst-dev and libxdamage-dev)"
leftout benchmark "$benchmark" '^(sim_bench|bench_pipe)$' \
    "Google Benchmark not found: sim_bench is not built (make test installs libbenchmark-dev)"
# Without GoogleTest no test is built and make has no test target.
leftout gtest "$gtest" '^(test|testsupport|fail_allocations|tc_.*|.*_test)$' \
    "GoogleTest not found: no tests are built (make test installs libgtest-dev)"

for pid in $pids; do
    wait "$pid" || failed=1
done

# required CASE FLAGS LINE...: with every part required and FLAGS the
# configure fails and says LINEs.
required() {
    label=$1
    flags=$2
    shift 2
    ! configure "$label" -DKORVAT_ALL_PARTS=ON "$flags" || fail "configure succeeded"
    [ "$(lines "$work/$label.log" ", though every part")" = "$(expected "$@")" ] ||
        fail "other lines than expected: $(lines "$work/$label.log" ", though every part")"
    rm -rf "$dir"
}

every="though every part of the tests and the benchmark is to be built"
required gtest-required "$gtest" "GoogleTest not found, $every (make test installs libgtest-dev)"
# libXtst is needed by a test and by the benchmark's window section.
required xtst-required "$xtst" \
    "libXtst not found, $every (make test installs libxtst-dev)" \
    "libXtst not found, $every (make test installs libxtst-dev)"

exit $failed
