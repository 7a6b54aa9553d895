-- Averages and look-ups of the printed documents: ECTS-weighted averages, the medical
-- faculties' class-year averages, the graduates' archive and the issued-document log.
-- Bodies refer to routines of ogrpack.sql, which loads after this file.
SET ROLE belvokogr;
SET check_function_bodies = off;

-- The ECTS figures of a span (ogrpack.ortalamalar is defined with the other averages).
CREATE FUNCTION ogrpack.donemortalamadonects(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT round((ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).ortects, 2) $$;

CREATE FUNCTION ogrpack.agirnotects(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).ort2ects $$;

CREATE FUNCTION ogrpack.kreditoplamdonects(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).krdects $$;

-- The figures of ogrpack.ortalamalar for the whole study (0, 14) and for every term (year, term
-- parity) in which the student has counted rows, in one pass over his rows: the course documents
-- print a footer per term. The same rows and sums as ortalamalar (ortalamasatirlari); a term
-- without counted rows is not listed (ortalamalar gives 0 for it).
CREATE FUNCTION ogrpack.ortalamalartumu(p_ogrno text)
RETURNS TABLE (d1 integer, d2 integer, ort numeric, ort1 numeric, ort2 numeric, ortects numeric,
               ort2ects numeric, krd numeric, krdects numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    -- PL/pgSQL, so that the statement is planned once per session (see ortalamalar).
    RETURN QUERY
    WITH r AS (
        SELECT e.yil,
               abs(mod(CASE WHEN f.yildonem = 1 THEN -1 WHEN e.subeno >= 90 THEN 2
                            ELSE coalesce(f.donem, 0) END, 2)) AS mdon,
               e.gn, f.pratik * 0.5 + f.teorik AS kr, f.ects AS ec, h.katsayi,
               row_number() OVER (PARTITION BY e.dersno ORDER BY e.yil DESC) = 1 AS son
          FROM belvokogr.tderskaydi e
          JOIN belvokogr.tders f ON f.dersno = e.dersno AND f.yil = e.yil
          LEFT JOIN belvokogr.harfdeger h
            ON h.harftip = coalesce((SELECT z.hrftip FROM belvokogr.togrenci o
                                       JOIN belvokogr.zirud z ON z.bolumsirano = o.bolumu
                                      WHERE o.ogrno = p_ogrno), 0)
           AND h.no = e.harf
         WHERE e.ogrno = p_ogrno AND ogrpack.sayilirdurum(e.dersdurumkodu)),
    spans AS (
        SELECT 0 AS s1, 14 AS s2, r.* FROM r WHERE r.son
        UNION ALL
        SELECT r.yil, r.mdon, r.* FROM r)
    SELECT s.s1, s.s2,
           coalesce(sum(s.kr * s.katsayi) FILTER (WHERE s.katsayi IS NOT NULL)
                    / nullif(sum(s.kr) FILTER (WHERE s.katsayi IS NOT NULL), 0), 0),
           coalesce(sum(s.kr * s.gn) FILTER (WHERE s.gn IS NOT NULL)
                    / nullif(sum(s.kr) FILTER (WHERE s.gn IS NOT NULL), 0), 0),
           coalesce(round(sum(s.kr * s.katsayi) FILTER (WHERE s.katsayi IS NOT NULL), 2), 0),
           coalesce(sum(s.ec * s.katsayi) FILTER (WHERE s.katsayi IS NOT NULL)
                    / nullif(sum(s.ec) FILTER (WHERE s.katsayi IS NOT NULL), 0), 0),
           coalesce(round(sum(s.ec * s.katsayi) FILTER (WHERE s.katsayi IS NOT NULL), 2), 0),
           coalesce(sum(s.kr), 0),
           coalesce(sum(s.ec), 0)
      FROM spans s
     GROUP BY s.s1, s.s2;
END
$$;

-- The transcript's note on courses taken at other universities; NULL when there are none.
CREATE FUNCTION ogrpack.ogrdersalunvbul(p_ogrno text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT 'Diğer üniversitelerde alınan dersler (kodları): '
                   || string_agg(DISTINCT e.alunvkod::text, ', ' ORDER BY e.alunvkod::text) || '.'
              FROM belvokogr.tderskaydi e
             WHERE e.ogrno = p_ogrno AND coalesce(e.alunvkod, 0) <> 0
            HAVING count(*) > 0);
END
$$;

-- Medical faculties: rows of one class-year term (TDers.DONEM = d1 = d2), or of the whole
-- study for d1 = d2 = -1; latest year of each course, graded statuses, ECTS credits.
CREATE FUNCTION ogrpack.tipsatirlari(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS TABLE (dersno varchar, yil integer, durum integer, ects numeric, gn numeric, katsayi numeric)
LANGUAGE sql STABLE AS $$
    SELECT DISTINCT ON (e.dersno) e.dersno, e.yil, e.dersdurumkodu, coalesce(f.ects, 0), e.gn,
           h.katsayi
      FROM belvokogr.tderskaydi e
      JOIN belvokogr.tders f ON f.dersno = e.dersno AND f.yil = e.yil
      LEFT JOIN belvokogr.togrenci o ON o.ogrno = e.ogrno
      LEFT JOIN belvokogr.zirud z ON z.bolumsirano = o.bolumu
      LEFT JOIN belvokogr.harfdeger h ON h.harftip = coalesce(z.hrftip, 0) AND h.no = e.harf
     WHERE e.ogrno = p_ogrno AND ogrpack.sayilirdurum(e.dersdurumkodu)
       AND (p_d1 = -1 OR (f.donem = p_d1::integer AND f.donem = p_d2::integer))
     ORDER BY e.dersno, e.yil DESC
$$;

CREATE FUNCTION ogrpack.donemortalamadon(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(round(sum(r.ects * r.katsayi) / nullif(sum(r.ects), 0), 2), 0)
      FROM ogrpack.tipsatirlari(p_ogrno, p_d1, p_d2) r WHERE r.katsayi IS NOT NULL
$$;

-- Credits completed (passed rows: 2, 11, 12, 17).
CREATE FUNCTION ogrpack.kreditoplamtiptam(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.ects), 0) FROM ogrpack.tipsatirlari(p_ogrno, p_d1, p_d2) r
     WHERE r.durum IN (2, 11, 12, 17)
$$;

-- Credits of every counted row.
CREATE FUNCTION ogrpack.kreditoplamtiptum(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.ects), 0) FROM ogrpack.tipsatirlari(p_ogrno, p_d1, p_d2) r
$$;

-- Weighted average on the 100 scale.
CREATE FUNCTION ogrpack.donemortalamadongn(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(round(sum(r.ects * r.gn) / nullif(sum(r.ects), 0), 2), 0)
      FROM ogrpack.tipsatirlari(p_ogrno, p_d1, p_d2) r WHERE r.gn IS NOT NULL
$$;

-- Graduates: the archived rows that pass onto the graduation transcript (2, 11, 17 graded;
-- exempt 4, 9 are in the credit total only). The span is the whole study for d1 = 0.
CREATE FUNCTION ogrpack.donemortalama_arsiv(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(round(sum(e.ects * h.katsayi) / nullif(sum(e.ects), 0), 2), 0)
      FROM belvokogr.tderskaydi_arsiv e
      LEFT JOIN belvokogr.togrenci o ON o.ogrno = e.ogrno
      LEFT JOIN belvokogr.zirud z ON z.bolumsirano = o.bolumu
      JOIN belvokogr.harfdeger h ON h.harftip = coalesce(z.hrftip, 0) AND h.no = e.harf
     WHERE e.ogrno = p_ogrno AND e.dersdurumkodu IN (2, 11, 17) AND h.katsayi IS NOT NULL
       AND (p_d1 = 0 OR e.yil = p_d1::integer)
$$;

CREATE FUNCTION ogrpack.kreditoplam_arsiv(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(e.ects), 0) FROM belvokogr.tderskaydi_arsiv e
     WHERE e.ogrno = p_ogrno AND e.dersdurumkodu IN (2, 4, 9, 11, 17)
       AND (p_d1 = 0 OR e.yil = p_d1::integer)
$$;

-- Logs one issued document. The log is not the clerks' to write: it runs as the owner and
-- takes a document the clerk may print, of a student of his departments, with his name.
CREATE FUNCTION belvokogr.alinan_belgeler(p_ogrno text, p_kod text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF p_kod IS NULL OR p_kod !~ '^[1-9]$' THEN
        RAISE EXCEPTION 'Geçersiz belge kodu: %', coalesce(p_kod, '');
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.belge_yazdirabilir(p_kod) AND yetki.ogrenci(p_ogrno));
    INSERT INTO belvokogr.alinanbelge (ogrno, belgekodu, kullanici)
    VALUES (p_ogrno, p_kod, session_user);
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.alinan_belgeler(text, text) FROM PUBLIC;

RESET check_function_bodies;
RESET ROLE;
