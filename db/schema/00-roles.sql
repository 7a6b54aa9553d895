-- Cluster-wide roles; several databases of one cluster share them, so create each only once.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'belvok_staff') THEN
        CREATE ROLE belvok_staff NOLOGIN;
    END IF;
    -- The schema owner's account; the loader sets its password.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'belvokogr') THEN
        CREATE ROLE belvokogr LOGIN;
    END IF;
END
$$;

