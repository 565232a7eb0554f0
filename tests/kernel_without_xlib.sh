#!/bin/sh
# The kernel reaches the display only through its small header: none of its
# sources may pull in an X11 header.
#   kernel_without_xlib.sh COMPILER SOURCE_DIR
set -u
compiler=$1
source=$2
status=0
for f in "$source"/kernel/*.cpp; do
    if "$compiler" -std=c++17 -fno-operator-names -I"$source/header" -M "$f" | grep -q 'X11/'; then
        echo "$f includes an X11 header"
        status=1
    fi
done
exit $status
