-- Routines of the course record window: term average under relative evaluation, deleting a
-- registration, honour certificates.
SET ROLE belvokogr;

-- 4-point average of the courses of one programme term (TDers.DONEM) whose letter has a value,
-- over the counted statuses; the latest year of each course; 0 without such rows.
CREATE FUNCTION ogrpack.bdsortbul(p_ogrno text, p_donem numeric) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT coalesce(round(sum(r.krd * r.katsayi) / nullif(sum(r.krd), 0), 2), 0)::double precision
      FROM ogrpack.ortalamasatirlari(p_ogrno, 0, 14) r
      JOIN belvokogr.tders f ON f.dersno = r.dersno AND f.yil = r.yil
     WHERE r.katsayi IS NOT NULL AND f.donem = p_donem::integer
$$;

-- Deletes one registration with its committee and preparatory grades. The fifth argument is
-- passed as 0 by the course record window and is not used. Runs as the owner for a clerk of
-- the student's department with the course record window (right 2) and its item "Ders Sil"
-- (right 27). A registration under a closed lock goes only with the right that switches that
-- lock in the same window (49 course, 50 section, 51 grade): deleting it and registering again
-- would otherwise give an open row under the lock. A section without a row counts as open.
CREATE FUNCTION derskay.derssil(p_dersno text, p_yil numeric, p_ogrno text, p_subeno numeric,
                                p_mod numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    k record;
    dk integer;
    sk integer;
    m text;
BEGIN
    IF yetki.oturum_denetlenir() THEN
        m := yetki.maske(2);
        PERFORM yetki.gerekli(yetki.maskede(m, 2) AND yetki.maskede(m, 27)
                              AND yetki.ogrenci(p_ogrno));
    END IF;
    SELECT e.kilit, e.subeno INTO k
      FROM belvokogr.tderskaydi e
     WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.ogrno = p_ogrno
       AND e.subeno IS NOT DISTINCT FROM p_subeno::integer
       FOR UPDATE OF e;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrencinin bu derse kaydı bulunamadı: % / % / %', p_ogrno, p_dersno, p_yil;
    END IF;
    -- The course and section locks are held until the delete commits, as a grade write holds
    -- them: a switch under way is waited for and its result read.
    SELECT f.kilit INTO dk FROM belvokogr.tders f
     WHERE f.dersno = p_dersno AND f.yil = p_yil::integer
       FOR SHARE;
    SELECT s.kilit INTO sk FROM belvokogr.sube s
     WHERE s.dersno = p_dersno AND s.yil = p_yil::integer AND s.subeno = k.subeno
       FOR SHARE;
    IF yetki.oturum_denetlenir() THEN
        PERFORM yetki.gerekli(k.kilit = 0 OR yetki.maskede(m, 51),
            format('Not kilitli, ders kaydı silinemez: %s / %s / %s', p_ogrno, p_dersno, p_yil));
        PERFORM yetki.gerekli(coalesce(dk, 0) = 0 OR yetki.maskede(m, 49),
            format('Ders kilitli, ders kaydı silinemez: %s / %s', p_dersno, p_yil));
        PERFORM yetki.gerekli(coalesce(sk, 0) = 0 OR yetki.maskede(m, 50),
            format('Şube kilitli, ders kaydı silinemez: %s / %s / %s', p_dersno, p_yil,
                   k.subeno));
    END IF;
    DELETE FROM belvokogr.tderskaydi
     WHERE dersno = p_dersno AND yil = p_yil::integer AND ogrno = p_ogrno
       AND subeno IS NOT DISTINCT FROM p_subeno::integer;
    DELETE FROM belvokogr.tkomitekaydi
     WHERE dersno = p_dersno AND yil = p_yil::integer AND ogrno = p_ogrno;
    DELETE FROM belvokogr.thazirlik
     WHERE dersno = p_dersno AND yil = p_yil::integer AND ogrno = p_ogrno;
END
$$;

-- Kind (1 honour, 2 high honour, 3 other) of the student's certificate of the current honour
-- period; -1 when none is recorded.
CREATE FUNCTION belvokogr.onur_belgesi_fonk(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT b.onur_yonur FROM belvokogr.yonurbelgesi b
           JOIN (SELECT y.yil, y.donem FROM belvokogr.yonuryillar y ORDER BY y.sno DESC LIMIT 1) p
             ON p.yil = b.yil AND p.donem = b.donem
          WHERE b.ogrno = p_ogrno),
        -1)
$$;

-- Records a certificate of the given kind for the current honour period. Runs as the owner:
-- a clerk records it from the course record window (right 2) for a student of his
-- departments.
CREATE FUNCTION belvokogr.onur_belgesi(p_ogrno text, p_kullanici text, p_tur numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    p record;
    o record;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.hak(2, 2));
    IF p_tur IS NULL OR p_tur NOT IN (1, 2, 3) THEN
        RAISE EXCEPTION 'Belge türünü (Onur / Yüksek Onur) seçiniz.';
    END IF;
    SELECT y.yil, y.donem INTO p FROM belvokogr.yonuryillar y ORDER BY y.sno DESC LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Onur belgesi dönemi tanımlanmamış.';
    END IF;
    SELECT e.ogrno, e.bolumu, e.ogrtip, concat_ws(' ', e.adi, e.soyad) AS adsoyad,
           z.bolumadi, f.fakadi
      INTO o
      FROM belvokogr.togrenci e
      LEFT JOIN belvokogr.zirud z ON z.bolumsirano = e.bolumu
      LEFT JOIN belvokogr.fakulte f ON f.fakno = e.fakultesi
     WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrenci Bulunamadı: %', p_ogrno;
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.bolum(o.bolumu));
    IF EXISTS (SELECT 1 FROM belvokogr.yonurbelgesi b
                WHERE b.ogrno = p_ogrno AND b.yil = p.yil AND b.donem = p.donem) THEN
        RAISE EXCEPTION 'Öğrencinin bu dönem için belgesi zaten kayıtlı.';
    END IF;
    -- The certificate keeps the average as it prints it, two decimals (donemortalama); the
    -- honour words are chosen from that value (3.00 honour, 3.50 high honour), so an average
    -- of 3.495 is kept as 3.50, a high honour, and 3.4949 as 3.49, an honour.
    INSERT INTO belvokogr.yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort,
                                        adsoyad, fakultesi, ogrtip, ekleyen_kullanici)
    VALUES (p_ogrno, p.yil, p.donem, o.bolumadi, o.bolumu, p_tur::integer,
            round(ogrpack.donemortalama(p_ogrno, 0, 14), 2), o.adsoyad, o.fakadi, o.ogrtip,
            upper(p_kullanici));
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.onur_belgesi(text, text, numeric) FROM PUBLIC;

RESET ROLE;
