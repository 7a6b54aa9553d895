-- The student master record, placed-student registration, student search and the national
-- service's rejections: placement rows and photos, preparatory-class details, announcements,
-- the national high-school records, the second university's national-service records, online
-- payments, the statistics forms, and the code lists the windows offer.
-- Code tables that other windows may also create are created only when missing.
CREATE SCHEMA IF NOT EXISTS banka AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Placement rows of the national placement centre, one per placed student, numbered already.
CREATE TABLE osym (
    ogrno            varchar(10) PRIMARY KEY,
    osymno           varchar(12),
    fakultesi        integer,
    bolumu           integer,
    adi              varchar(40),
    soyad            varchar(30),
    cinsiyeti        integer,
    kimlikno         numeric,
    vatandaslikno    varchar(15),
    kangurubu        varchar(10),
    askerlikdurumu   integer,
    askerlikilkod    integer,
    askerlikilcekodu integer,
    ulkekodu         integer NOT NULL DEFAULT 1,
    email            varchar(50),
    passw            varchar(18),
    tel              varchar(19),
    ceptel           varchar(19),
    derskay          integer,
    ogrhak           integer,
    dogtar           date,
    dogumyeri        varchar(25),
    cilt             varchar(10),
    hane             varchar(10),
    sayfa            varchar(10),
    mahkoy           varchar(25),
    anaadi           varchar(25),
    babaadi          varchar(25),
    ilkod            integer,
    ilcekod          integer,
    adres1           varchar(50),
    adres2           varchar(50),
    adresilce        varchar(50),
    postakodu        varchar(5),
    adresilkod       integer,
    okulkodu         integer,
    lisekol          integer,
    osympuani        numeric,
    kayityolkod      integer,
    harcmiktari      numeric,   -- tuition fee in kuruş
    ggmiktari        numeric,   -- general-expense fee in kuruş
    kayittar         date,
    osymbolno        varchar(10),
    bolno            integer,
    unimail          varchar(100),
    rowid            bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX osym_osymno ON osym (osymno);

CREATE TABLE osymfotograf (
    ogrno    varchar(10) PRIMARY KEY,
    fotograf bytea,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Statistics forms filled by placed students; registration needs one.
CREATE TABLE ogrenciistatistik (
    ogrno varchar(10) PRIMARY KEY,
    tarih timestamp NOT NULL DEFAULT now(),
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The second university's records at the national service (as belvokogr.kedrun).
CREATE TABLE kedrun_zrm (
    ogrno    varchar(12),
    tcno     varchar(11),
    birimid  varchar(7),
    aciklama varchar(200),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX kedrun_zrm_ogrno ON kedrun_zrm (ogrno);

-- The student search matches the beginning of the number and of the identity number.
CREATE INDEX togrenci_ogrno_bas ON togrenci (ogrno varchar_pattern_ops);
CREATE INDEX togrenci_vatandaslikno_bas ON togrenci (vatandaslikno varchar_pattern_ops);

-- Code lists; the names the lists sort by sort in Turkish.
CREATE TABLE IF NOT EXISTS kayitnedeni (
    kayityolkod integer PRIMARY KEY,
    kayityoladi varchar(60) COLLATE "tr-x-icu" NOT NULL,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tlise (
    okulkodu integer PRIMARY KEY,
    adi      varchar(50) COLLATE "tr-x-icu" NOT NULL,
    aciklama varchar(15),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tlisekol (
    lisekol integer PRIMARY KEY,
    adi     varchar(60) COLLATE "tr-x-icu" NOT NULL,
    rowid   bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tulkekodu (
    ulkekodu integer PRIMARY KEY,
    adi      varchar(40) COLLATE "tr-x-icu" NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tgirispuantur (
    puankod integer PRIMARY KEY,
    puanadi varchar(40) NOT NULL,
    rowid   bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS omezuntur (
    omezkod integer PRIMARY KEY,
    omezad  varchar(60) NOT NULL,
    rowid   bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS engeltur (
    engelkod integer PRIMARY KEY,
    ad       varchar(60) NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS ogrtur (
    ogrtip integer PRIMARY KEY,
    adi    varchar(60) NOT NULL,
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Classes; 0 and below are the preparatory classes.
CREATE TABLE IF NOT EXISTS tsinif (
    sirano   integer PRIMARY KEY,
    sinifadi varchar(60) COLLATE "tr-x-icu" NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tkangrubu (
    sirano integer PRIMARY KEY,
    adi    varchar(10) NOT NULL,
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS thazirlikogretimdili (
    sirano integer PRIMARY KEY,
    adi    varchar(40) NOT NULL,
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS thazirlikdonemi (
    sirano    integer PRIMARY KEY,
    donemadi  varchar(40) NOT NULL,
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS thazirlikbasaridurumu (
    sirano    integer PRIMARY KEY,
    basariadi varchar(40) NOT NULL,
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS muafiyetnedeni (
    sirano     integer PRIMARY KEY,
    muafnedeni varchar(60) NOT NULL,
    rowid      bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;

-- Shared extras of the student record.
SET ROLE belvokogr;

-- The preparatory-class details of a student, one row per student.
CREATE TABLE dorx1.hazirlik_detay (
    ogrno               varchar(10) PRIMARY KEY,
    tcno                varchar(11),
    birimid             varchar(7),
    ogretimdili         integer,
    hazirlik_donemi     integer,
    basarma_durumu      integer,
    muafiyet_nedeni     integer,
    hazirlik_turu       integer,
    muafiyet_tarihi     date,
    bitirme_tarihi      date,
    hazirlik_gecme_notu varchar(7),
    rowid               bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Announcements shown to the office.
CREATE TABLE IF NOT EXISTS dorx1.duyurular (
    idno    integer PRIMARY KEY,
    mesaj   varchar(300),
    aktifmi integer NOT NULL DEFAULT 1,
    tarih   date,
    rowid   bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- High-school records from the national high-school system, by identity number.
CREATE TABLE dorx1.lisebilgileri (
    tcno             varchar(11),
    adi              varchar(200),
    soyadi           varchar(200),
    okulkodu         varchar(100),
    okuladi          varchar(300),
    okulturkodu      varchar(30),
    okulturadi       varchar(300),
    okulalankodu     varchar(30),
    okulalanadi      varchar(300),
    okuldalkodu      varchar(30),
    okuldaladi       varchar(300),
    okulbirincisi    varchar(10),
    okuliladi        varchar(100),
    okulilkodu       varchar(10),
    okulilceadi      varchar(300),
    okulilcekodu     varchar(10),
    ogrenimturu      varchar(100),
    mezundurumukodu  varchar(100),
    mezundurumu      varchar(300),
    mezuniyettarihi  varchar(30),
    notsistemi       varchar(5),
    diplomanotupuani varchar(10),
    yil              integer,
    akratildi        integer,
    tarih            date,
    rowid            bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX lisebilgileri_tcno ON dorx1.lisebilgileri (tcno);

-- Online payments: a row per fee collected by the bank. UCRETTURU LO1/LO2 tuition of the first
-- and second education, LV1 tuition paid at the desk, GG1 the general expense.
CREATE TABLE banka.onlinebanka (
    ogrno           varchar(10) NOT NULL,
    ucretturu       varchar(3) NOT NULL,
    tutar           numeric,
    tahsilat_tutar  numeric,
    tahsilat_refno  varchar(30),
    tahsilat_tarihi timestamp,
    rowid           bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX onlinebanka_ogrno ON banka.onlinebanka (ogrno, ucretturu);

RESET ROLE;
