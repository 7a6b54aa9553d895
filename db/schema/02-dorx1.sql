-- Shared extras; Kedrun's own version row.
CREATE SCHEMA dorx1 AUTHORIZATION belvokogr;
SET ROLE belvokogr;

CREATE TABLE dorx1.version (
    verno        integer,
    programid    integer NOT NULL,
    altprogramno integer,
    progadi      varchar(25),
    version      double precision
);

CREATE TABLE dorx1.verprog (
    programid    integer NOT NULL,
    altprogramno integer,
    prog         bytea
);

RESET ROLE;
