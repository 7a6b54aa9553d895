-- Routines of the web package that the Zirud windows call inside their queries.
CREATE SCHEMA IF NOT EXISTS ogrweb AUTHORIZATION belvokogr;
SET ROLE belvokogr;

-- The name of the department with this faculty and department number; NULL when unknown.
CREATE OR REPLACE FUNCTION ogrweb.bolumadibul(p_fakno integer, p_bolno integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT z.bolumadi::text FROM belvokogr.zirud z WHERE z.fakno = p_fakno AND z.bolumno = p_bolno
$$;

RESET ROLE;
