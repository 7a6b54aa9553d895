-- Fees charged to a student and whether each was paid (shared: StudentDesk, Zirud).
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.harctahakkuk (
    ogrno          varchar(10),
    donem          integer,
    tip            integer,
    tahakkuktarihi date,
    odendi         integer,
    odemetarihi    date,
    miktar         numeric,
    yldn           integer,
    refno          varchar(12),
    rowid          bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS harctahakkuk_ogrno ON belvokogr.harctahakkuk (ogrno, donem);

RESET ROLE;
