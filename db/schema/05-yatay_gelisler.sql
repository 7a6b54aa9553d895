-- Lateral-transfer origins that Kedrun records and StudentDesk's registration reads. Shared:
-- created here only when missing.
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS dorx1.yatay_gelisler (
    ogrno                varchar(10),
    adi                  varchar(100),
    soyad                varchar(100),
    vatandaslikno        varchar(11),
    geldigi_universite   varchar(100),
    geldigi_fakulte      varchar(100),
    geldigi_bolum        varchar(100),
    geldigi_birim_id     varchar(10),
    gel_uni_kay_tar      timestamp,
    tip                  varchar(3),
    kayit_eden_kullanici varchar(100),
    tarih                timestamp,
    rowid                bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS yatay_gelisler_ogrno ON dorx1.yatay_gelisler (ogrno);

RESET ROLE;
