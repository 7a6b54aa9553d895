-- Settings of the database itself, which every session gets whatever client it comes from (a
-- clerk's own psql too): nobody waits more than a few seconds for a row another session holds,
-- and then hears that the record is in use.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET lock_timeout = %L', current_database(), '5s');
END
$$;
