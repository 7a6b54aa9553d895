-- Registration freezes. Shared: created here only when missing.
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.kaydondur (
    ogrno    varchar(10) NOT NULL,
    tip      integer NOT NULL,
    bastar   date NOT NULL,
    bittar   date NOT NULL,
    aciklama varchar(70) NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS kaydondur_ogrno ON belvokogr.kaydondur (ogrno);

RESET ROLE;
