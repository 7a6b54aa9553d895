-- Staff titles ("Prof. Dr."), shared by the programs that print or pick an instructor.
CREATE SCHEMA IF NOT EXISTS perbelvok AUTHORIZATION belvokogr;
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS perbelvok.unvan (
    unvanno  integer PRIMARY KEY,
    unvanadi varchar(50) NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
