-- Routines of the web package that Dized's grade sheet calls inside its query.
CREATE SCHEMA IF NOT EXISTS ogrweb AUTHORIZATION belvokogr;
SET ROLE belvokogr;

-- A staff member's name as he signs: title, given name and surname ("Prof. Dr. Kemal ÖZTÜRK");
-- without a title row the name alone; NULL for an unknown number.
CREATE OR REPLACE FUNCTION ogrweb.siciladi(p_sicil text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT concat_ws(' ', u.unvanadi, p.ad, p.soyad)
      FROM perbelvok.personel p
      LEFT JOIN perbelvok.unvan u ON u.unvanno = p.unvanno
     WHERE p.sicil = p_sicil
$$;

RESET ROLE;
