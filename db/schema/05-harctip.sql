-- Fee-status types (shared: StudentDesk's fee window, Zirud's fee rows, the student record).
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.harctip (
    harcdurumkodu integer PRIMARY KEY,
    harctipadi    varchar(30),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
