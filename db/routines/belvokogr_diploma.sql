-- Stand-alone routine of the diploma information form: which university issues a diploma.
SET ROLE belvokogr;

-- k 1: the second university issues the student's diploma: its Dazevud row is copied to
-- Dazevud_ZRM (replacing an earlier copy); k 0: this university does, and a copy is removed;
-- both record the choice, which unisor answers from then on. k 2: nothing. Runs as the owner,
-- for a clerk of the diploma information form (rights 2, 30, 37) and a student of his
-- departments; the choice is recorded under his name.
CREATE OR REPLACE FUNCTION belvokogr.dipkopya_zrm(p_ogrno text, p_k numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.hepsi(2, 2, 30, 37));
    IF p_k IS NULL OR p_k NOT IN (0, 1, 2) THEN
        RAISE EXCEPTION 'Üniversite seçimi 0, 1 ya da 2 olmalıdır.';
    END IF;
    IF p_k = 2 THEN
        RETURN;
    END IF;
    IF p_k = 1 AND NOT EXISTS (SELECT 1 FROM belvokogr.dazevud d WHERE d.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrencinin diploma kaydı bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.ogrenci(p_ogrno));
    DELETE FROM belvokogr.dazevud_zrm z WHERE z.ogrno = p_ogrno;
    IF p_k = 1 THEN
        INSERT INTO belvokogr.dazevud_zrm SELECT d.* FROM belvokogr.dazevud d WHERE d.ogrno = p_ogrno;
    END IF;
    INSERT INTO belvokogr.dipuniversite (ogrno, zarem, kullanici) VALUES (p_ogrno, p_k::integer, session_user)
    ON CONFLICT (ogrno) DO UPDATE SET zarem = excluded.zarem, kullanici = excluded.kullanici, tarih = now();
END
$$;
REVOKE EXECUTE ON FUNCTION belvokogr.dipkopya_zrm(text, numeric) FROM PUBLIC;

RESET ROLE;
