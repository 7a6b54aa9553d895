-- OgrPack: the student's name as Kedrun's transcript tab shows it.
SET ROLE belvokogr;

-- Given name and surname of a student; NULL for an unknown number.
CREATE OR REPLACE FUNCTION ogrpack.ogradi(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT concat_ws(' ', e.adi, e.soyad) FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno
$$;

RESET ROLE;
