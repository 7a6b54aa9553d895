-- The staff group reaches every schema, table, sequence and routine; runs after all routines.
SET ROLE belvokogr;
DO $$
DECLARE
    s text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspowner = 'belvokogr'::regrole ORDER BY nspname LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO belvok_staff', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO belvok_staff', s);
    END LOOP;
END
$$;
RESET ROLE;
