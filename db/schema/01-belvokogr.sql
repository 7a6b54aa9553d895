-- Student-affairs tables and the program-administration tables of the shell.
CREATE SCHEMA belvokogr AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Program administration. The shell reads these by column position: keep the order.
CREATE TABLE version (
    programid    integer NOT NULL,
    altprogramno integer NOT NULL,
    versiyon     varchar(20),
    program      varchar(50),
    PRIMARY KEY (programid, altprogramno)
);

CREATE TABLE verprog (
    programid    integer NOT NULL,
    altprogramno integer NOT NULL,
    prog         bytea,
    versiyon     varchar(20),
    tarih        timestamp,
    PRIMARY KEY (programid, altprogramno)
);

CREATE TABLE hak (
    programid integer PRIMARY KEY,
    hak       char(16),
    prgname   varchar(50),
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE hakstr (
    programid integer NOT NULL,
    hakstr    varchar(100),
    sirano    integer NOT NULL,
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX hakstr_program ON hakstr (programid, sirano);

CREATE TABLE ftp (
    makina    varchar(60),
    kullanici varchar(30),
    sifre     varchar(30),
    programid integer NOT NULL
);

CREATE TABLE kullanici (
    userno     integer PRIMARY KEY,
    username   varchar(30) NOT NULL UNIQUE,
    hakgurupno integer NOT NULL DEFAULT 0,
    adsoyad    varchar(60),
    sicilno    varchar(15)
);

CREATE TABLE kullanicihak (
    programid integer NOT NULL,
    userno    integer NOT NULL,
    hak       char(16) NOT NULL,
    PRIMARY KEY (programid, userno)
);

CREATE TABLE hakgurupdetay (
    programid  integer NOT NULL,
    hakgurupno integer NOT NULL,
    hak        char(16) NOT NULL,
    PRIMARY KEY (programid, hakgurupno)
);

-- Faculties and departments.
CREATE TABLE fakulte (
    fakno  integer PRIMARY KEY,
    fakadi varchar(50) NOT NULL,
    name   varchar(50),
    adres  varchar(200),
    tipno  integer NOT NULL DEFAULT 1,
    web    varchar(80),
    rowid  bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE zirud (
    bolumsirano   integer PRIMARY KEY,
    fakno         integer NOT NULL,
    bolumno       integer NOT NULL,
    bolumadi      varchar(60) NOT NULL,
    name          varchar(60),
    bolumbaskani  varchar(30),
    email         varchar(30),
    web           varchar(80),
    tel           varchar(20),
    don1krd       numeric, don2krd numeric, don3krd numeric, don4krd numeric,
    don5krd       numeric, don6krd numeric, don7krd numeric, don8krd numeric,
    don9krd       numeric, don10krd numeric, don11krd numeric, don12krd numeric,
    mintopkredi   integer,
    normalsure    integer NOT NULL DEFAULT 4,
    yillikmi      integer NOT NULL DEFAULT 0,
    psure         varchar(180),
    girisistek    varchar(1500),
    mezistek      varchar(250),
    kosul         varchar(1250),
    aktifpasif    integer NOT NULL DEFAULT 1,
    ogretimno     integer NOT NULL DEFAULT 1,
    osymbolumno   varchar(12),
    yildonem      integer NOT NULL DEFAULT 0,
    hazirlik      integer NOT NULL DEFAULT 0,
    notharf       integer NOT NULL DEFAULT 1,   -- 1 grades by letters, 0 by pass grade
    baraj         numeric NOT NULL DEFAULT 60,  -- pass grade of a department without letters
    hrftip        integer NOT NULL DEFAULT 1,   -- letter-grade type (harfdeger.harftip)
    birlesenbolum integer,
    azamisure     integer,
    tuik          varchar(8),
    eosymbolumno  varchar(12),
    sayino        varchar(100),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    UNIQUE (fakno, bolumno)
);

-- Departments each user may handle.
CREATE TABLE kullanicifak (
    userno      integer NOT NULL,
    bolumsirano integer NOT NULL,
    PRIMARY KEY (userno, bolumsirano)
);
CREATE INDEX kullanicifak_bolum ON kullanicifak (bolumsirano);

-- Lookup lists.
CREATE TABLE til (
    ilkod integer PRIMARY KEY,
    iladi varchar(25) NOT NULL
);

CREATE TABLE tilce (
    ilcekod integer NOT NULL,
    ilkod   integer NOT NULL,
    ilceadi varchar(25) NOT NULL,
    PRIMARY KEY (ilkod, ilcekod)
);

-- Student status (TOgrenci.DSTAT).
CREATE TABLE tdurum (
    dstat integer PRIMARY KEY,
    dadi  varchar(50) NOT NULL
);

-- Course status (TDersKaydi.DERSDURUMKODU): the codes the transcript's back side explains.
CREATE TABLE dersdurumtip (
    tip    integer PRIMARY KEY,
    tipadi varchar(100) NOT NULL
);

-- Letter grades per letter-grade type: the code kept in TDersKaydi.HARF is NO.
CREATE TABLE harfdeger (
    no       integer NOT NULL,
    harftip  integer NOT NULL,
    harf     varchar(4) NOT NULL,
    katsayi  numeric(4,2),        -- 4-point value; NULL: not counted in averages
    altsinir numeric,             -- score range that gives the letter
    ustsinir numeric,
    PRIMARY KEY (harftip, no)
);

-- Students.
CREATE TABLE togrenci (
    ogrno             varchar(10) PRIMARY KEY,
    userno            integer,
    fakultesi         integer,
    bolumu            integer,
    adi               varchar(40),
    soyad             varchar(30),
    cinsiyeti         integer,
    kayityolkod       integer,
    kayittar          date,
    arsiv             integer NOT NULL DEFAULT 0,   -- 1: archived
    dstat             integer NOT NULL DEFAULT 1,
    danismani         integer,
    kimlikno          numeric,
    kimlik            integer,
    kartid            varchar(13),
    passw             varchar(18),
    sinif             integer,
    engelkod          integer,
    ozuroran          numeric,
    hakkaytar         date,
    ogrtip            integer,
    harcdurumkodu     integer,
    belgegeldi        integer,
    afkayityolkod     integer,
    afkaytar          date,
    dogtar            date,
    dogumyeri         varchar(25),
    mahkoy            varchar(25),
    sayfa             varchar(10),
    hane              varchar(10),
    cilt              varchar(10),
    babaadi           varchar(25),
    anaadi            varchar(25),
    ilkod             integer,
    ilcekod           integer,
    vatandaslikno     varchar(15),
    kangurubu         varchar(10),
    ulkekodu          integer NOT NULL DEFAULT 1,
    askerlikdurumu    integer,
    askerlikilkod     integer,
    askerlikilcekodu  integer,
    adres1            varchar(50),
    adres2            varchar(50),
    adresilce         varchar(50),
    postakodu         varchar(5),
    tel               varchar(19),
    email             varchar(50),
    ceptel            varchar(19),
    adresilkod        integer,
    okulkodu          integer,
    lisekol           integer,
    osymno            varchar(12),
    osympuani         numeric,
    puankod           integer,
    omezkod           integer,
    dipalacak         integer,
    diplomano         numeric,
    kilit             integer NOT NULL DEFAULT 0,   -- web lock 0-9
    kayitsilmetarihi  date,
    arsivno           varchar(15),
    notkilit          integer,
    sureek            integer,
    anket             integer,
    unimail           varchar(100),
    pasaportno        varchar(25),
    sonsifdeg         date,
    rowid             bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX togrenci_bolumu ON togrenci (bolumu, ogrno);
CREATE INDEX togrenci_vatandaslikno ON togrenci (vatandaslikno);
CREATE INDEX togrenci_adi ON togrenci (adi, soyad);

-- Graduates registered in the graduates' information system.
CREATE TABLE mezunsistemi (
    ogrno      varchar(10) PRIMARY KEY,
    kayittarihi date NOT NULL DEFAULT current_date
);

-- Courses per year. KILIT is the course lock (1 locked).
CREATE TABLE tders (
    yil         integer NOT NULL,
    komiteno    integer,
    dersno      varchar(7) NOT NULL,
    bolumsirano integer,
    havuzno     integer,
    durumu      integer NOT NULL DEFAULT 1,
    adi         varchar(50),
    pratik      numeric NOT NULL DEFAULT 0,
    teorik      numeric NOT NULL DEFAULT 0,
    yildonem    integer NOT NULL DEFAULT 0,   -- 1: whole-year course
    fakno       integer,
    name        varchar(50),
    donem       integer,                      -- term within the programme: odd autumn, even spring
    bdsuygula   integer NOT NULL DEFAULT 1,
    kilit       integer NOT NULL DEFAULT 0,
    bolno       integer NOT NULL,
    derstipi    integer NOT NULL DEFAULT 0,
    ects        numeric,
    muftip      integer NOT NULL DEFAULT 0,
    yazokulu    integer NOT NULL DEFAULT 0,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (dersno, yil)
);
CREATE INDEX tders_bolum ON tders (bolumsirano, yil);

-- Sections. KILIT is the section lock; FLAG characters 9-10 the relative-evaluation state.
CREATE TABLE sube (
    dersno      varchar(7) NOT NULL,
    yil         integer NOT NULL,
    subeno      integer NOT NULL,
    gn_ao       numeric NOT NULL DEFAULT -1,
    gn_ss       numeric NOT NULL DEFAULT -1,
    but_ao      numeric NOT NULL DEFAULT -1,
    but_ss      numeric NOT NULL DEFAULT -1,
    flag        char(10) NOT NULL DEFAULT '0000000000',
    vizekatkisi numeric NOT NULL DEFAULT 40,
    vizesayisi  integer NOT NULL DEFAULT 1,
    v1tarih     timestamp,
    v2tarih     timestamp,
    f1tarih     timestamp,
    b1tarih     timestamp,
    v1ytarih    timestamp,
    v2ytarih    timestamp,
    f1ytarih    timestamp,
    b1ytarih    timestamp,
    kilit       integer NOT NULL DEFAULT 0,
    maxkisi     integer NOT NULL,
    maxdurum    integer,
    sicilno     varchar(15),
    nextders    varchar(7),
    birders     varchar(7),
    birsube     integer NOT NULL,
    ucrettip    integer,
    ucretoran   integer,
    ucretoranpr integer,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (dersno, yil, subeno)
);

-- Course registrations and grades. KILIT is the grade lock.
CREATE TABLE tderskaydi (
    ogrno         varchar(10) NOT NULL,
    dersno        varchar(7) NOT NULL,
    yil           integer NOT NULL,
    alisbicimi    integer,
    subeno        integer,
    dersdurumkodu integer,
    gn            numeric,
    harf          integer,
    muaf          numeric,
    vize1         numeric,
    vize2         numeric,
    vize3         numeric,
    vize4         numeric,
    vzort         numeric,
    final1        numeric,
    final2        numeric,
    fnort         numeric,
    but1          numeric,
    but2          numeric,
    tekders       numeric,
    eksinav1      numeric,
    eksinav2      numeric,
    eksinav3      numeric,
    eksinav4      numeric,
    staj          numeric NOT NULL DEFAULT 0,
    onlinesinav   numeric NOT NULL DEFAULT 0,
    t_skoru       numeric,
    uygulama      numeric,
    kilit         integer NOT NULL DEFAULT 0,
    derstipi      integer,
    anket         integer,
    alunvkod      integer,
    alderskod     varchar(50),
    aldersadi     varchar(250),
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, dersno, yil)
);
CREATE INDEX tderskaydi_sube ON tderskaydi (dersno, yil, subeno);

RESET ROLE;
