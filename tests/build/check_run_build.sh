#!/usr/bin/env bash
# ./belvok run builds what the programs need and no test: its build folder, configured as
# ./belvok configures it, holds every program and Kedrun's stand-in server, and no test program.
set -euo pipefail
top=$1 work=$2
rm -rf "$work"
"$top/belvok" configure run "$work"
targets=$(ninja -C "$work" -t targets all | sed 's/:.*//')
status=0
for name in studentdesk kedrun kedrunstub zirud dazevud annexer dized zezud renewer; do
    grep -qx "$name" <<<"$targets" || { echo "the run build lacks $name"; status=1; }
done
if grep -E '(^|/)tst_' <<<"$targets" | head -5 | grep .; then
    echo "the run build holds test programs (above)"
    status=1
fi
rm -rf "$work"
exit $status
