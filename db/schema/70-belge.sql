-- Printed documents: the university's header row, archived registrations of graduates, the
-- fee-status rows the military form reads, and the log of issued documents.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- One row: the university's name and logo, joined into every document header.
CREATE TABLE universite (
    adi   varchar(100) NOT NULL,
    logo  bytea,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Registrations of graduates, copied here by graduation processing; ECTS is the credit the
-- graduation transcript prints.
CREATE TABLE tderskaydi_arsiv (
    ogrno         varchar(10) NOT NULL,
    dersno        varchar(7) NOT NULL,
    yil           integer NOT NULL,
    alisbicimi    integer,
    subeno        integer,
    dersdurumkodu integer,
    gn            numeric,
    harf          integer,
    ects          numeric,
    alunvkod      integer,
    arsivtarihi   date NOT NULL DEFAULT current_date,
    rowid         bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, dersno, yil)
);

-- Fee status per student and term (the fee windows own it; created here when they have not).
CREATE TABLE IF NOT EXISTS harcdurumu (
    ogrno          varchar(10) NOT NULL,
    donem          integer NOT NULL,
    harcdurumkodu  integer,
    harckredino    varchar(20),
    ogrenimkredino varchar(20),
    ogryil         integer,
    rowid          bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, donem)
);

-- Issued documents: kind code '1'-'9' per issue (belvokogr.alinan_belgeler writes it).
CREATE TABLE alinanbelge (
    ogrno     varchar(10) NOT NULL,
    belgekodu varchar(1) NOT NULL,
    tarih     timestamp NOT NULL DEFAULT now(),
    kullanici varchar(30) NOT NULL DEFAULT current_user,
    rowid     bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX alinanbelge_ogrno ON alinanbelge (ogrno, tarih);

RESET ROLE;
