-- What holds for every table and every routine, read from the catalogue after all of them are
-- loaded (this file sorts last), so that a table or routine added later cannot miss it.

-- Row ids belong to the database: the programs save and delete a row by its ROWID, so a
-- clerk who gave rows new ids (SET rowid = DEFAULT) would make another clerk's open row fail
-- to save and his delete reach nothing. Only the schema owner and the administrators (loaders,
-- maintenance) pass; inside a routine the caller is judged (session_user). The test is
-- yetki.oturum_denetlenir's, written out: Kedrun's account, guarded too, has no use of the
-- schema yetki.
SET ROLE belvokogr;
CREATE FUNCTION yetki.rowid_sabit() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                    WHERE r.rolname = session_user AND (r.rolsuper OR r.rolname = 'belvokogr')) THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = 'Kaydın satır kimliği (ROWID) değiştirilemez.';
    END IF;
    RETURN NEW;
END
$$;

-- The same on insert: a clerk's row takes the next value of the table's sequence, whatever
-- id the statement gave (OVERRIDING SYSTEM VALUE, COPY), so that no clerk gives a new row the
-- id of a row a colleague still has open, nor takes ids ahead of the sequence that colleagues'
-- inserts would then collide with. A row trigger cannot tell a generated id from a chosen one
-- (the id is in NEW either way), so the id is drawn here for every clerk's row; the value
-- the column drew first is left unused. Runs as the owner, so that guarded logins without use
-- of the sequence (Kedrun's) insert as before.
CREATE FUNCTION yetki.rowid_yeni() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                    WHERE r.rolname = session_user AND (r.rolsuper OR r.rolname = 'belvokogr')) THEN
        NEW.rowid := nextval(TG_ARGV[0]::regclass);
    END IF;
    RETURN NEW;
END
$$;
RESET ROLE;

-- Named to fire after every other BEFORE trigger of the row (they fire in name order), so that
-- they see the row id as the others left it; the WHEN test keeps the update's off every other
-- update.
DO $$
DECLARE
    t regclass;
BEGIN
    FOR t IN SELECT c.oid::regclass
               FROM pg_class c
               JOIN pg_namespace n ON n.oid = c.relnamespace
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'rowid' AND NOT a.attisdropped
              WHERE c.relkind IN ('r', 'p') AND NOT c.relispartition
                AND n.nspname NOT IN ('pg_catalog', 'information_schema')
                AND n.nspname NOT LIKE 'pg\_%'
              ORDER BY 1 LOOP
        EXECUTE format('CREATE TRIGGER zz_rowid BEFORE UPDATE ON %s FOR EACH ROW '
                       'WHEN (OLD.rowid IS DISTINCT FROM NEW.rowid) '
                       'EXECUTE FUNCTION yetki.rowid_sabit()', t);
        -- A row id that is not an identity (a copy table's, filled by its owner's routine from
        -- the original row) has no sequence to draw from: no clerk inserts there.
        IF pg_get_serial_sequence(t::text, 'rowid') IS NOT NULL THEN
            EXECUTE format('CREATE TRIGGER zz_rowid_yeni BEFORE INSERT ON %s FOR EACH ROW '
                           'EXECUTE FUNCTION yetki.rowid_yeni(%L)',
                           t, pg_get_serial_sequence(t::text, 'rowid'));
        END IF;
    END LOOP;
END
$$;

-- Routines that run as their owner (SECURITY DEFINER) check their caller themselves, and only
-- those who call them may: no one by default (PUBLIC), the staff group for the programs'
-- calls. Kedrun's account is not in the staff group and calls none of them (its routines run
-- with its own grants); one it needs would be granted to it in zz_grants_kedrun.sql.
DO $$
DECLARE
    f regprocedure;
BEGIN
    FOR f IN SELECT p.oid::regprocedure
               FROM pg_proc p
               JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE p.prosecdef
                AND n.nspname NOT IN ('pg_catalog', 'information_schema')
                AND n.nspname NOT LIKE 'pg\_%'
              ORDER BY 1 LOOP
        EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', f);
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO belvok_staff', f);
    END LOOP;
END
$$;
