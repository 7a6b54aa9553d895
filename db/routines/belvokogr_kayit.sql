-- Stand-alone routines of schema belvokogr used by the student master record.
SET ROLE belvokogr;

-- Faculty name of the faculty code in characters 3-4 of a student number.
CREATE OR REPLACE FUNCTION belvokogr.fakultebul(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT f.fakadi FROM belvokogr.fakulte f
     WHERE substr(p_ogrno, 3, 2) ~ '^[0-9]{2}$' AND f.fakno = substr(p_ogrno, 3, 2)::integer
$$;

-- The number of preparatory-class rows of the student (0 or 1: the table is keyed on OGRNO).
CREATE OR REPLACE FUNCTION belvokogr.hazirlik_kaydi_girilmismi(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM dorx1.hazirlik_detay h WHERE h.ogrno = p_ogrno
$$;

-- Dates the national service refuses: 1 a registration freeze that starts before the
-- registration date, 2 a deregistration date before the registration date, 0 none.
CREATE OR REPLACE FUNCTION belvokogr.kayittarkontrol(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN EXISTS (SELECT 1 FROM belvokogr.togrenci e
                       JOIN belvokogr.kaydondur k ON k.ogrno = e.ogrno
                      WHERE e.ogrno = p_ogrno AND k.bastar < e.kayittar) THEN 1
        WHEN EXISTS (SELECT 1 FROM belvokogr.togrenci e
                      WHERE e.ogrno = p_ogrno AND e.kayitsilmetarihi < e.kayittar) THEN 2
        ELSE 0 END
$$;

-- Queues the student's current data for a new sending to the national service: the answer
-- of the last sending is cleared, so the student leaves the rejection list. Runs as the
-- owner (the answers are not the clerks' to write), for a clerk of the master record and a
-- student of his departments.
CREATE OR REPLACE FUNCTION belvokogr.ogrenci_tetikle(p_ogrno text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.ogrenci_bilgileri());
    IF NOT EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı: %', p_ogrno;
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.ogrenci(p_ogrno));
    UPDATE belvokogr.kedrun SET aciklama = NULL WHERE ogrno = p_ogrno;
    UPDATE belvokogr.kedrun_zrm SET aciklama = NULL WHERE ogrno = p_ogrno;
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.ogrenci_tetikle(text) FROM PUBLIC;

RESET ROLE;
