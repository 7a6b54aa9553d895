-- Package OgrPack: recording a printed diploma.
SET ROLE belvokogr;

-- Records an issue of the student's diploma: printed flag 1, the issue count the greater of
-- the stored one and the given issue number (a reprint without its note is recorded as 1 and
-- keeps the count), the user and the time. Runs as the owner, for a clerk of the printing
-- window's single or batch print and a diploma of his departments.
CREATE FUNCTION ogrpack.diplomarsiv(p_ogrno text, p_basno text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    n integer;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.diploma_yazdirabilir(true));
    IF p_basno IS NULL OR p_basno !~ '^\s*[0-9]{1,3}\s*$' THEN
        RAISE EXCEPTION 'Geçersiz verilme sayısı: %', coalesce(p_basno, '');
    END IF;
    n := trim(p_basno)::integer;
    PERFORM yetki.oturum_gerekli(NOT EXISTS (SELECT 1 FROM belvokogr.dazevud e
                                              WHERE e.ogrno = p_ogrno AND NOT yetki.bolum(e.bolumsirano)));
    UPDATE belvokogr.dazevud e
       SET yazildi = 1, verildi = greatest(coalesce(e.verildi, 0), n),
           kullanici = upper(session_user::text), tarih = localtimestamp(0)
     WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Dazevud kaydı bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
END
$$;
REVOKE EXECUTE ON FUNCTION ogrpack.diplomarsiv(text, text) FROM PUBLIC;

RESET ROLE;
