-- Zezud's message tables: clerks read, write and withdraw messages (AKTIF 0), never delete
-- them. Runs after zz_grants.sql, which granted every table of the schema.
SET ROLE belvokogr;
REVOKE DELETE, TRUNCATE ON belvokogr.unvmesaj, belvokogr.fakmesaj, belvokogr.bolmesaj
    FROM belvok_staff;
GRANT SELECT, INSERT, UPDATE ON belvokogr.unvmesaj, belvokogr.fakmesaj, belvokogr.bolmesaj
    TO belvok_staff;
RESET ROLE;
