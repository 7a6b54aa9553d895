-- Package EBul of the graduate school: names of codes.
CREATE SCHEMA IF NOT EXISTS ebul AUTHORIZATION belvokogr;
SET ROLE belvokogr;

-- The programme's name by its code: 0 non-thesis master's, 1 doctorate, 2 master's.
CREATE OR REPLACE FUNCTION ebul.prgadibul(p_programkod numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_programkod::integer WHEN 0 THEN 'TEZSİZ YÜKSEK LİSANS'
                                      WHEN 1 THEN 'DOKTORA'
                                      WHEN 2 THEN 'YÜKSEK LİSANS' END
$$;

RESET ROLE;
