-- Stand-alone routines of Dazevud: the diploma's QR image and the honour certificate's
-- printed mark.
SET ROLE belvokogr;

-- Writes the graduate's QR image (a PBM picture of 29 x 29 modules, 4 pixels each) into
-- diploma_qrkod. The pattern is derived from the student number and the diploma number, so
-- the same diploma always gets the same image. Runs as the owner, before a single print of
-- the printing window, for a diploma of the clerk's departments.
CREATE FUNCTION belvokogr.diplomaqrkoduyaz(p_ogrno text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    d      record;
    n      constant integer := 29;
    bits   text := '';
    h      text;
    img    text;
    line   text;
    r      integer;
    c      integer;
    dark   boolean;
    fr     integer;
    fc     integer;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.diploma_yazdirabilir(false));
    SELECT e.ogrno, e.diplomano, e.bolumsirano INTO d FROM belvokogr.dazevud e WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Dazevud kaydı bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.bolum(d.bolumsirano));
    -- Enough hash bits for every module.
    FOR r IN 0..7 LOOP
        h := md5(d.ogrno || '/' || coalesce(d.diplomano, '') || '/' || r);
        FOR c IN 1..32 LOOP
            bits := bits || lpad(('x' || substr(h, c, 1))::bit(4)::text, 4, '0');
        END LOOP;
    END LOOP;
    img := 'P1' || chr(10) || (n * 4) || ' ' || (n * 4) || chr(10);
    FOR r IN 0..n - 1 LOOP
        line := '';
        FOR c IN 0..n - 1 LOOP
            -- Finder squares in three corners, as a QR code has them.
            fr := CASE WHEN r < 7 THEN r WHEN r >= n - 7 THEN r - (n - 7) ELSE -1 END;
            fc := CASE WHEN c < 7 THEN c WHEN c >= n - 7 THEN c - (n - 7) ELSE -1 END;
            IF fr >= 0 AND fc >= 0 AND NOT (r >= n - 7 AND c >= n - 7) THEN
                dark := fr IN (0, 6) OR fc IN (0, 6) OR (fr BETWEEN 2 AND 4 AND fc BETWEEN 2 AND 4);
            ELSIF (r < 8 AND (c < 8 OR c >= n - 8)) OR (r >= n - 8 AND c < 8) THEN
                dark := false;
            ELSE
                dark := substr(bits, 1 + r * n + c, 1) = '1';
            END IF;
            line := line || repeat(CASE WHEN dark THEN '1 ' ELSE '0 ' END, 4);
        END LOOP;
        img := img || repeat(line || chr(10), 4);
    END LOOP;
    INSERT INTO belvokogr.diploma_qrkod (ogrno, qrkod) VALUES (d.ogrno, convert_to(img, 'UTF8'))
    ON CONFLICT (ogrno) DO UPDATE SET qrkod = excluded.qrkod;
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.diplomaqrkoduyaz(text) FROM PUBLIC;

-- Marks the student's certificate of the current honour period as printed. Runs as the
-- owner, for a clerk of the honour-certificate window and a certificate of his departments.
CREATE FUNCTION belvokogr.onurbelgesiyazildi(p_ogrno text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    b record;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.onur_belgeleri());
    SELECT e.rowid, e.bolumsrno INTO b
      FROM belvokogr.yonurbelgesi e
      JOIN (SELECT y.yil, y.donem FROM belvokogr.yonuryillar y ORDER BY y.sno DESC LIMIT 1) p
        ON e.yil = p.yil AND e.donem = p.donem
     WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Onur belgesi kaydı bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.bolum(b.bolumsrno));
    UPDATE belvokogr.yonurbelgesi e SET yazildi = 1 WHERE e.rowid = b.rowid;
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.onurbelgesiyazildi(text) FROM PUBLIC;

RESET ROLE;
