-- Fee-status types (HarcTip): StudentDesk's fee windows and Zirud's fee rows read them.
SET ROLE belvokogr;
CREATE TABLE IF NOT EXISTS belvokogr.harctip (
    harcdurumkodu integer PRIMARY KEY,
    harctipadi    varchar(30),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
RESET ROLE;
