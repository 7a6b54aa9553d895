-- Tables of the student's other windows: decision types and decision files, freeze types, the
-- staff view the relative-evaluation windows join, the second university's diploma copies with
-- the recorded choice of university, and the T-score bands of relative evaluation.
CREATE SCHEMA IF NOT EXISTS genelbds AUTHORIZATION belvokogr;
CREATE SCHEMA IF NOT EXISTS bdspack AUTHORIZATION belvokogr;
CREATE SCHEMA IF NOT EXISTS belvokper AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = belvokogr;

-- A student's decisions are read by his number.
CREATE INDEX IF NOT EXISTS tceza_ogrno ON tceza (ogrno);

-- Types of board decision (TCeza.CEZANO).
CREATE TABLE tcezasabit (
    cezano integer NOT NULL PRIMARY KEY,
    icerik varchar(400),
    madde  varchar(30),
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Scanned decision documents (PDF), kept only here. IDNO numbers the rows of the whole table.
CREATE TABLE dorx1.yon_karar_pdf (
    ogrno       varchar(10),
    yk_karari   bytea,
    dosyaadi    varchar(200),
    tarih       date,
    kullanici   varchar(200),
    dosyaboyutu varchar(200),
    idno        numeric,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX yon_karar_pdf_ogrno ON dorx1.yon_karar_pdf (ogrno);

-- Types of registration freeze (Kaydondur.TIP).
CREATE TABLE kaydonsabit (
    donno integer NOT NULL PRIMARY KEY,
    ad    varchar(300),
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Diplomas issued by the second university (Zarem Teknik Üniversitesi): copies of Dazevud rows
-- written by belvokogr.dipkopya_zrm.
CREATE TABLE dazevud_zrm (LIKE dazevud INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);

-- The university a student's diploma was last saved for: 1 the second university, 0 this one.
-- unisor answers it before the faculty code.
CREATE TABLE dipuniversite (
    ogrno     varchar(10) PRIMARY KEY,
    zarem     integer NOT NULL,
    kullanici varchar(30) NOT NULL DEFAULT current_user,
    tarih     timestamp NOT NULL DEFAULT now()
);

-- Relative evaluation: the lowest T score of each letter code per letter-grade type; a T score
-- takes the letter of the highest band it reaches (below every band: the lowest letter).
CREATE TABLE bdsharfaralik (
    harftip integer NOT NULL,
    harf    integer NOT NULL,
    tskoru  numeric NOT NULL,
    PRIMARY KEY (harftip, harf)
);
INSERT INTO bdsharfaralik (harftip, harf, tskoru) VALUES
    (1, 1, 63), (1, 2, 58), (1, 3, 53), (1, 4, 48), (1, 5, 43), (1, 6, 38), (1, 7, 33),
    (1, 8, 28), (1, 9, 0),
    (0, 1, 66), (0, 2, 62), (0, 3, 58), (0, 4, 54), (0, 5, 50), (0, 6, 46), (0, 7, 42),
    (0, 9, 38), (0, 10, 34), (0, 11, 30), (0, 12, 26), (0, 8, 0);

-- Staff as the course sections name their instructors.
CREATE VIEW belvokper.persgenel AS
SELECT p.sicil AS sicilno, concat_ws(' ', p.ad, p.soyad)::varchar(61) AS adsoy
  FROM perbelvok.personel p;

RESET ROLE;
