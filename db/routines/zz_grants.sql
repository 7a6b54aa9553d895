-- What the staff group may do; runs after all tables and routines. Clerks read every table
-- and write the student-affairs data their windows edit. The program-administration tables
-- are read-only to them: users, their rights and departments, and the version rows with the
-- executables every program installs (a clerk must not grant himself rights or publish a
-- program). The rights component registers a program's catalogue through its routine
-- (yetki.katalog_kaydet), so Hak and HakStr are read-only too: none of the tables every
-- start-up reads before the rights carries a table-level UPDATE, DELETE or TRUNCATE for
-- clerks, which is what LOCK TABLE in a mode that blocks readers asks for. A program that
-- needs less on a table of its own revokes it in a later file (zz_grants_<program>.sql).
SET ROLE belvokogr;
DO $$
DECLARE
    s text;
    t text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspowner = 'belvokogr'::regrole ORDER BY nspname LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO belvok_staff', s);
    END LOOP;
    FOREACH t IN ARRAY ARRAY['belvokogr.hak', 'belvokogr.hakstr',
                             'belvokogr.kullanici', 'belvokogr.kullanicihak',
                             'belvokogr.hakgurupdetay', 'belvokogr.kullanicifak',
                             'belvokogr.version', 'belvokogr.verprog', 'belvokogr.ftp',
                             'dorx1.version', 'dorx1.verprog'] LOOP
        IF to_regclass(t) IS NOT NULL THEN
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON %s FROM belvok_staff', t);
        END IF;
    END LOOP;
END
$$;
RESET ROLE;
