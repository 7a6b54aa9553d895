#!/usr/bin/env bash
# Clones the test template, runs check_routines.sql (one DO block per check, each raising on a
# wrong result) and drops the clone. Server from BELVOK_PGHOST, BELVOK_PGPORT, BELVOK_PGADMIN,
# BELVOK_PGADMINPW, BELVOK_TEMPLATE_DB (set by ./belvok test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for v in BELVOK_PGHOST BELVOK_PGPORT BELVOK_PGADMIN BELVOK_PGADMINPW BELVOK_TEMPLATE_DB; do
    [ -n "${!v:-}" ] || { echo "check_routines: $v is not set (run through ./belvok test)" >&2; exit 2; }
done
export PGHOST=$BELVOK_PGHOST PGPORT=$BELVOK_PGPORT PGUSER=$BELVOK_PGADMIN PGPASSWORD=$BELVOK_PGADMINPW
db="chk_routines_$$"
psql -X -q -v ON_ERROR_STOP=1 -d postgres \
    -c "CREATE DATABASE $db TEMPLATE \"$BELVOK_TEMPLATE_DB\"" >/dev/null
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $db" >/dev/null' EXIT

total=$(grep -c '^DO ' "$here/check_routines.sql")
rc=0
out=$(psql -X -v ON_ERROR_STOP=1 -d "$db" -f "$here/check_routines.sql" 2>&1) || rc=$?
passed=$(grep -c '^DO$' <<<"$out" || true)
if [ "$rc" != 0 ]; then
    grep -v '^DO$' <<<"$out" >&2
    echo "$passed passed, 1 failed, $((total - passed - 1)) skipped"
    exit 1
fi
echo "$passed passed, 0 failed"
[ "$passed" = "$total" ]
