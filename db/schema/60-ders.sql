-- Tables of the course record window: photos, diploma rows, committee and preparatory grades,
-- the office's notes, honour periods and certificates, the universities list.
-- Tables that other windows also edit are created only when missing.
CREATE SCHEMA IF NOT EXISTS derskay AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Student photos (JPEG).
CREATE TABLE fotograf (
    ogrno    varchar(10) PRIMARY KEY,
    fotograf bytea,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Diploma row of a graduate.
CREATE TABLE IF NOT EXISTS dazevud (
    ogrno       varchar(10) PRIMARY KEY,
    fakno       integer,
    bolumsirano integer,
    dyil        integer,
    dno         integer,
    dbol        integer,
    diplomano   varchar(20),
    yazildi     integer NOT NULL DEFAULT 0,
    kullanici   varchar(30),
    tarih       timestamp,
    verildi     integer NOT NULL DEFAULT 0,
    dogumyeri   varchar(25),
    diptarihi   date,
    iptalsebebi varchar(250),
    iptal       integer NOT NULL DEFAULT 0,
    serino      varchar(20),
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Committees of a department and their sub-courses.
CREATE SEQUENCE IF NOT EXISTS komite_seq;

CREATE TABLE IF NOT EXISTS tkomite (
    komiteno    integer PRIMARY KEY DEFAULT nextval('belvokogr.komite_seq'),
    bolumsirano integer NOT NULL,
    komiteadi   varchar(50),
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS tkomitedetay (
    bolumsirano  integer,
    komiteno     integer NOT NULL,
    dersno       varchar(7) NOT NULL,
    dersadi      varchar(50),
    katkiyuzdesi double precision,
    teorik       double precision,
    pratik       double precision,
    sorubsl      integer,
    sorubit      integer,
    rowid        bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (komiteno, dersno)
);

-- Grades of a committee course's sub-courses.
CREATE TABLE tkomitekaydi (
    ogrno     varchar(10) NOT NULL,
    dersno    varchar(7) NOT NULL,
    yil       integer NOT NULL,
    komiteno  integer NOT NULL,
    komdersno varchar(7) NOT NULL,
    vize1     numeric,
    vize2     numeric,
    vize3     numeric,
    vize4     numeric,
    vzort     numeric,
    final1    numeric,
    final2    numeric,
    fnort     numeric,
    gn        numeric,
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, dersno, yil, komdersno)
);

-- Preparatory-class grades: TIP 1 quiz, 2 midterm, 3 final, 11-13 their averages.
CREATE TABLE thazirlik (
    ogrno    varchar(10) NOT NULL,
    dersno   varchar(7) NOT NULL,
    yil      integer NOT NULL,
    tip      integer NOT NULL,
    quizno   integer NOT NULL,
    quiznotu numeric,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, dersno, yil, tip, quizno)
);

-- NOT1: notice shown to the student on the web; NOT2: the office's private note.
CREATE TABLE ozelnot (
    ogrno varchar(10) PRIMARY KEY,
    not1  varchar(2000),
    not2  varchar(2000),
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Honour-certificate periods; the current one has the largest SNO. DONEM 1 autumn, 2 spring.
CREATE TABLE IF NOT EXISTS yonuryillar (
    sno    integer PRIMARY KEY,
    yil    integer NOT NULL,
    donem  integer NOT NULL,
    yiladi varchar(30),
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Honour certificates: ONUR_YONUR 1 honour, 2 high honour, 3 other; YAZILDI 1 once printed.
CREATE TABLE IF NOT EXISTS yonurbelgesi (
    ogrno             varchar(10) NOT NULL,
    yil               integer NOT NULL,
    donem             integer NOT NULL,
    bolumu            varchar(60),
    bolumsrno         integer,
    onur_yonur        integer NOT NULL,
    ort               numeric,
    yazildi           integer NOT NULL DEFAULT 0,
    adsoyad           varchar(80),
    yetkili_imza      varchar(250),
    bilgi             varchar(250),
    fakultesi         varchar(50),
    ogrtip            integer,
    ekleyen_kullanici varchar(30),
    ekleme_tarihi     timestamp NOT NULL DEFAULT now(),
    rowid             bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, yil, donem)
);

-- Universities where a course may have been taken (TDersKaydi.ALUNVKOD).
CREATE TABLE IF NOT EXISTS universiteler (
    kod    integer PRIMARY KEY,
    unvadi varchar(100) NOT NULL,
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
