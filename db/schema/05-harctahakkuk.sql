-- Fees charged to a student and whether each was paid (HarcTahakkuk): StudentDesk's fee
-- windows and Zirud's fee rows edit them.
SET ROLE belvokogr;
CREATE TABLE IF NOT EXISTS belvokogr.harctahakkuk (
    ogrno          varchar(10) NOT NULL,
    donem          integer,
    tip            integer,
    tahakkuktarihi date,
    odendi         integer,
    odemetarihi    date,
    miktar         double precision,
    yldn           integer,
    refno          varchar(12),
    rowid          bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS harctahakkuk_ogrno ON belvokogr.harctahakkuk (ogrno, donem);
RESET ROLE;
