-- Kedrun's tables: military-deferment sendings, transcript sendings and notes, leaves.
SET ROLE belvokogr;

-- One row per military sending; the database passes it on to ASAL and fills the result
-- columns when the answer comes back. NEDEN, AZAMI_SURE_UNSURU and KULLANICI record what was
-- sent and by whom.
CREATE TABLE belvokogr.taskerlik (
    ogrno                     varchar(12) NOT NULL,
    teklif_turu               varchar(1),
    sonuc_aciklama            varchar(250),
    gonderildi_tarihi         timestamp,
    imzalayan_adsoyad         varchar(150),
    sorgu_sonuc_aciklama      varchar(250),
    erteleme_baslangic_tarihi varchar(25),
    erteleme_bitis_tarihi     varchar(25),
    celp_donemi               varchar(100),
    red_nedeni                integer,
    neden                     integer,
    azami_sure_unsuru         integer,
    kullanici                 varchar(100),
    rowid                     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX taskerlik_ogrno ON belvokogr.taskerlik (ogrno, gonderildi_tarihi);

CREATE TABLE dorx1.askerlik_red_nedenleri (
    neden_no       integer PRIMARY KEY,
    neden_aciklama varchar(250)
);

-- One row per transcript sending; ACIKLAMA is "Created" when the national service accepted
-- the transcript, a text beginning with " HATA" for an error, empty while nothing came back.
CREATE TABLE dorx1.transogrenci (
    tckimlikno varchar(11),
    ogrno      varchar(12),
    birimid    varchar(7),
    eklemetar  timestamp,
    ygontar    varchar(50),
    aciklama   varchar(300),
    rowid      bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX transogrenci_ogrno ON dorx1.transogrenci (ogrno);

-- The note printed on a student's transcript, one per student; KULLANICI and TARIH record
-- who stored it and when.
CREATE TABLE dorx1.transaciklama (
    ogrno       varchar(12) NOT NULL UNIQUE,
    aciklama    varchar(1000),
    aciklamaeng varchar(1000),
    kullanici   varchar(100),
    tarih       timestamp,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Leaves of absence; YIL is the year in which the academic year begins, DONEM its term.
CREATE TABLE belvokogr.tizin (
    ogrno         varchar(12),
    adi           varchar(200),
    soyadi        varchar(200),
    tcno          varchar(11),
    eklemetarihi  timestamp,
    kullanici     varchar(50),
    ipadres       varchar(100),
    baslamatarihi timestamp,
    bitistarihi   timestamp,
    aciklama      varchar(500),
    yil           varchar(5),
    donem         varchar(5),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX tizin_ogrno ON belvokogr.tizin (ogrno, yil, donem);

RESET ROLE;
