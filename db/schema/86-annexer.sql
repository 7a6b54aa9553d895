-- The diploma supplement: the graduate school's students and grades (schema enstitu), and the
-- look-ups the supplement's batch and penalty check run per student.
CREATE SCHEMA IF NOT EXISTS enstitu AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = enstitu;

-- Departments (anabilim dalı) and their branches (bilim dalı) of the graduate institutes.
CREATE TABLE eabd (
    abdkod     integer PRIMARY KEY,
    enstitukod integer NOT NULL,
    abdadi     varchar(80) NOT NULL
);

CREATE TABLE ebd (
    abdkod integer NOT NULL,
    bdkod  integer NOT NULL,
    bdadi  varchar(80),
    PRIMARY KEY (abdkod, bdkod)
);

-- Graduate students: number of 12 characters, characters 5-6 the department, 7-8 the branch.
-- PROGRAMKOD 0 non-thesis master's, 1 doctorate, 2 master's with thesis; ENSTITUKOD 3, 4 or 8.
CREATE TABLE eogrenci (
    ogrno             varchar(12) PRIMARY KEY,
    ad                varchar(40),
    soyad             varchar(30),
    dogyer            varchar(25),
    dogtar            date,
    enstitukod        integer,
    abdkod            integer,
    bdkod             integer,
    programkod        integer NOT NULL DEFAULT 2,
    mezundiplomatarih date,
    mezundiplomano    varchar(20),
    tezadi            varchar(500),
    seminer1          varchar(250),
    seminer2          varchar(250),
    rowid             bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Graduate course grades: GNOT on the 100 scale (0 not passed), K the local credit,
-- DERSTIPKOD 6 a required course.
CREATE TABLE edersogrd_ (
    ogrno      varchar(12) NOT NULL,
    dersacno   varchar(10) NOT NULL,
    dersadi    varchar(100),
    yil        integer NOT NULL,
    donem      integer NOT NULL,
    k          numeric,
    gnot       numeric,
    derstipkod integer,
    rowid      bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ogrno, dersacno, yil, donem)
);

-- A batch reads one diploma date; every supplement counts the student's penalties.
CREATE INDEX IF NOT EXISTS dazevud_diptarihi ON belvokogr.dazevud (diptarihi);
CREATE INDEX IF NOT EXISTS tceza_ogrno ON belvokogr.tceza (ogrno);

RESET search_path;
RESET ROLE;
