-- The student's record at the national information service (Kedrun), filled by the database
-- after a sending; ACIKLAMA holds the service's answer. Kedrun and StudentDesk read it.
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.kedrun (
    ogrno    varchar(12),
    tcno     varchar(11),
    birimid  varchar(7),
    aciklama varchar(200),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
