-- Fee-status types (TOgrenci.HARCDURUMKODU, HarcDurumu.HARCDURUMKODU). Shared: created here
-- only when missing.
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.harctip (
    harcdurumkodu integer,
    harctipadi    varchar(30),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
