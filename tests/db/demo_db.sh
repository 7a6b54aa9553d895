#!/usr/bin/env bash
# The demo data in a database of its own on the test server, loaded as ./belvok run loads it:
# schema, routines and demo rows, but not the demo accounts (their passwords would replace the
# test accounts' on the shared server). `demo_db.sh load` creates it, `demo_db.sh drop` drops
# it; the demo-data tests clone it as their template. Server from BELVOK_PGHOST, BELVOK_PGPORT,
# BELVOK_PGADMIN, BELVOK_PGADMINPW (set by ./belvok test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
db=belvok_demo
for v in BELVOK_PGHOST BELVOK_PGPORT BELVOK_PGADMIN BELVOK_PGADMINPW; do
    [ -n "${!v:-}" ] || { echo "demo_db: $v is not set (run through ./belvok test)" >&2; exit 2; }
done
export PGHOST=$BELVOK_PGHOST PGPORT=$BELVOK_PGPORT PGUSER=$BELVOK_PGADMIN PGPASSWORD=$BELVOK_PGADMINPW
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "DROP DATABASE IF EXISTS $db" >/dev/null 2>&1
case "${1:-}" in
load)
    psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "CREATE DATABASE $db" >/dev/null
    script=$(for f in "$top"/db/schema/*.sql "$top"/db/routines/*.sql "$top"/db/demo/*.sql; do
        echo "\\ir $f"; done)
    out=$(psql -X -q -v ON_ERROR_STOP=1 -d "$db" <<<"$script" 2>&1) || { echo "$out" >&2; exit 1; }
    ;;
drop) ;;
*) echo "usage: demo_db.sh load|drop" >&2; exit 2 ;;
esac
