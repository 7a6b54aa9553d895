-- OgrPack functions of the diploma supplement: the department's English name, the kind of
-- faculty, the whole study's ECTS total and the department's kind of education.
SET ROLE belvokogr;
SET check_function_bodies = off;

-- English department name of a student; for a number without a row, of characters 3-4 and 5-6.
CREATE OR REPLACE FUNCTION ogrpack.bolumbuling(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT z.name FROM belvokogr.togrenci e
           JOIN belvokogr.zirud z ON z.bolumsirano = e.bolumu WHERE e.ogrno = p_ogrno),
        (SELECT z.name FROM belvokogr.zirud z
          WHERE NOT EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno)
            AND substr(p_ogrno, 3, 4) ~ '^[0-9]{4}$'
            AND z.fakno = substr(p_ogrno, 3, 2)::integer
            AND z.bolumno = substr(p_ogrno, 5, 2)::integer))
$$;

-- '2' for a student of a faculty of TIPNO 2 (two-year schools), else '1'.
CREATE OR REPLACE FUNCTION ogrpack.fakultetur(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN (SELECT f.tipno FROM belvokogr.togrenci e
                        JOIN belvokogr.fakulte f ON f.fakno = e.fakultesi
                       WHERE e.ogrno = p_ogrno) = 2 THEN '2' ELSE '1' END
$$;

-- ECTS credits of the whole study (the counted rows of ogrpack.ortalamalar).
CREATE OR REPLACE FUNCTION ogrpack.kreditoplamects(p_ogrno text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (ogrpack.ortalamalar(p_ogrno, 0, 14)).krdects $$;

-- The student's department's kind of education (ZIRUD.OGRETIMNO: 1 day, 2 evening).
CREATE OR REPLACE FUNCTION ogrpack.bolumtur(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT z.ogretimno FROM belvokogr.togrenci e
      JOIN belvokogr.zirud z ON z.bolumsirano = e.bolumu
     WHERE e.ogrno = p_ogrno
$$;

RESET check_function_bodies;
RESET ROLE;
