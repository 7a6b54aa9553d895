-- Package EOgrBul of the graduate school: names, the student's data filled into a text, the
-- thesis and seminars, credit totals and the average.
CREATE SCHEMA IF NOT EXISTS eogrbul AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET check_function_bodies = off;

-- A full name split at its last word: 'a' all words but the last (given names), 's' the
-- last (surname). Blanks between words count once.
CREATE OR REPLACE FUNCTION eogrbul.adsoyayir(p_adsoyad text, p_kisim text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE lower(p_kisim)
             WHEN 'a' THEN nullif(array_to_string(w[1:cardinality(w) - 1], ' '), '')
             WHEN 's' THEN w[cardinality(w)]
           END
      FROM (SELECT regexp_split_to_array(btrim(coalesce(p_adsoyad, '')), '\s+') AS w) x
     WHERE btrim(coalesce(p_adsoyad, '')) <> ''
$$;

-- The template with the student's values in place of [ogrno], [ad], [soyad], [abd] (the
-- department), [bd] (its branch) and [prg] (the programme); NULL for an unknown student.
CREATE OR REPLACE FUNCTION eogrbul.ogrbilgi(p_sablon text, p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT replace(replace(replace(replace(replace(replace(p_sablon,
               '[ogrno]', e.ogrno), '[ad]', coalesce(e.ad, '')), '[soyad]', coalesce(e.soyad, '')),
               '[abd]', coalesce(a.abdadi, '')), '[bd]', coalesce(b.bdadi, '')),
               '[prg]', coalesce(ebul.prgadibul(e.programkod), ''))
      FROM enstitu.eogrenci e
      LEFT JOIN enstitu.eabd a ON a.abdkod = e.abdkod
      LEFT JOIN enstitu.ebd b ON b.abdkod = e.abdkod AND b.bdkod = e.bdkod
     WHERE e.ogrno = p_ogrno
$$;

-- The thesis title, or '{ Bulunamadı }' when the student has none.
CREATE OR REPLACE FUNCTION eogrbul.tezbul(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT nullif(btrim(e.tezadi), '') FROM enstitu.eogrenci e
                      WHERE e.ogrno = p_ogrno), '{ Bulunamadı }')
$$;

-- The title of seminar 1 or 2 in parentheses; '()' when there is none.
CREATE OR REPLACE FUNCTION eogrbul.seminerbul(p_ogrno text, p_no numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT concat('(', (SELECT btrim(CASE p_no::integer WHEN 1 THEN e.seminer1
                                                         WHEN 2 THEN e.seminer2 END)
                          FROM enstitu.eogrenci e WHERE e.ogrno = p_ogrno), ')')
$$;

-- Totals over the passed courses (GNOT > 0): '1' local credits; '9' ECTS credits (6 for a
-- course of 2 credits, else 7.5; 20 for a thesis, 10 per seminar); '10' the credit-weighted
-- average on the 100 scale, two decimals. 0 without courses, NULL for another kind.
CREATE OR REPLACE FUNCTION eogrbul.topkredi(p_ogrno text, p_tur text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE p_tur
             WHEN '1' THEN coalesce(sum(t.k), 0)
             WHEN '9' THEN coalesce(sum(CASE WHEN t.k = 2 THEN 6 ELSE 7.5 END), 0)
                           + CASE WHEN eogrbul.tezbul(p_ogrno) <> '{ Bulunamadı }' THEN 20 ELSE 0 END
                           + CASE WHEN eogrbul.seminerbul(p_ogrno, 1) <> '()' THEN 10 ELSE 0 END
                           + CASE WHEN eogrbul.seminerbul(p_ogrno, 2) <> '()' THEN 10 ELSE 0 END
             WHEN '10' THEN coalesce(round(sum(t.k * t.gnot) / nullif(sum(t.k), 0), 2), 0)
           END
      FROM enstitu.edersogrd_ t
     WHERE t.ogrno = p_ogrno AND t.gnot > 0
$$;

RESET check_function_bodies;
RESET ROLE;
