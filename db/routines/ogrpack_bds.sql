-- OgrPack: the department of a course, for the relative-evaluation windows.
SET ROLE belvokogr;

-- -1 no such course in that year, -2 its department is unknown, else the department's
-- BOLUMSIRANO.
CREATE OR REPLACE FUNCTION ogrpack.dersbolumubul(p_dersno text, p_yil numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT coalesce(z.bolumsirano, -2)
           FROM belvokogr.tders f
           LEFT JOIN belvokogr.zirud z ON z.bolumsirano = f.bolumsirano
          WHERE f.dersno = p_dersno AND f.yil = p_yil::integer),
        -1)
$$;

RESET ROLE;
