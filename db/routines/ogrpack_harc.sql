-- OgrPack: fee terms.
SET ROLE belvokogr;

-- Appends p_n terms after the student's last fee term: each copies the last term's fee code
-- and loan numbers, and an odd (autumn) term starts the next year. Nothing is written when
-- p_n is below 1 or the student has no term to copy. Runs as the owner, for a clerk of the
-- fee window's term completion (rights 2, 30, 35, 56) and a student of his departments.
CREATE OR REPLACE FUNCTION ogrpack.harcdonemitamamla(p_ogrno text, p_n numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    son record;
    d integer;
    y integer;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.hepsi(2, 2, 30, 35, 56));
    IF p_n IS NULL OR p_n < 1 THEN
        RAISE EXCEPTION 'Eklenecek dönem sayısı en az 1 olmalıdır.';
    END IF;
    SELECT h.* INTO son FROM belvokogr.harcdurumu h
     WHERE h.ogrno = p_ogrno ORDER BY h.donem DESC LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrencinin kopyalanacak harç dönemi bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.ogrenci(p_ogrno));
    d := son.donem;
    y := son.ogryil;
    FOR i IN 1 .. trunc(p_n)::integer LOOP
        d := d + 1;
        IF d % 2 = 1 THEN
            y := y + 1;
        END IF;
        INSERT INTO belvokogr.harcdurumu (ogrno, donem, harcdurumkodu, harckredino, ogrenimkredino, ogryil)
        VALUES (p_ogrno, d, son.harcdurumkodu, son.harckredino, son.ogrenimkredino, y);
    END LOOP;
END
$$;
REVOKE EXECUTE ON FUNCTION ogrpack.harcdonemitamamla(text, numeric) FROM PUBLIC;

RESET ROLE;
