-- Packages of course registration and special-exam grading, and the staff list that advisor
-- assignment reads. The course record window's file may already have made the schema derskay.
CREATE SCHEMA IF NOT EXISTS derskay AUTHORIZATION belvokogr;
CREATE SCHEMA IF NOT EXISTS genel AUTHORIZATION belvokogr;
CREATE SCHEMA IF NOT EXISTS perbelvok AUTHORIZATION belvokogr;

SET ROLE belvokogr;

-- Staff. SICIL is the staff number (TOgrenci.DANISMANI holds it as an integer);
-- AKADEMIK_IDARI 1 academic, 2 administrative; DURUMNO 1 in service.
CREATE TABLE IF NOT EXISTS perbelvok.personel (
    sicil          varchar(10) PRIMARY KEY,
    ad             varchar(30) COLLATE "tr-x-icu",
    soyad          varchar(30) COLLATE "tr-x-icu",
    unvanno        integer,
    akademik_idari integer NOT NULL DEFAULT 1,
    durumno        integer NOT NULL DEFAULT 1,
    rowid          bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS personel_ad ON perbelvok.personel (soyad, ad);

RESET ROLE;
