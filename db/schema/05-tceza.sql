-- Executive-board decisions about a student (shared: StudentDesk's decisions window, Annexer's
-- penalty count).
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.tceza (
    ogrno    varchar(10),
    yerno    integer,
    cezano   numeric,
    bastar   date,
    bittar   date,
    kartar   date,
    karsay   varchar(40),
    aciklama varchar(200),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS tceza_ogrno ON belvokogr.tceza (ogrno);

RESET ROLE;
