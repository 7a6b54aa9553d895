-- The students' records at the national service (first university) and the service's answer
-- to the last sending. Shared by StudentDesk and Kedrun: created here only when missing.
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.kedrun (
    ogrno    varchar(12),
    tcno     varchar(11),
    birimid  varchar(7),
    aciklama varchar(200),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS kedrun_ogrno ON belvokogr.kedrun (ogrno);

RESET ROLE;
