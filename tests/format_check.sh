#!/bin/sh
# Every C++ source and header of the project keeps the house style written
# down in .clang-format.
#   format_check.sh SOURCE_DIR
set -u
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "clang-format is not installed (make test installs it)"; exit 1; }
find bench components display harness header kernel pipeline tests \
    \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs clang-format --dry-run -Werror
