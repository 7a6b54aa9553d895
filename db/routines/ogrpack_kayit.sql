-- Package OgrPack: the student record's names and the placed-student registration.
SET ROLE belvokogr;

-- Name of a fee status (HarcTip); NULL for an unknown code.
CREATE OR REPLACE FUNCTION ogrpack.harcbul(p_kod numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT min(h.harctipadi) FROM belvokogr.harctip h WHERE h.harcdurumkodu = p_kod::integer
$$;

CREATE OR REPLACE FUNCTION ogrpack.ulkebul(p_ulkekodu numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT u.adi FROM belvokogr.tulkekodu u WHERE u.ulkekodu = p_ulkekodu::integer
$$;

CREATE OR REPLACE FUNCTION ogrpack.lisebul(p_okulkodu numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT l.adi FROM belvokogr.tlise l WHERE l.okulkodu = p_okulkodu::integer
$$;

CREATE OR REPLACE FUNCTION ogrpack.lisekolbul(p_lisekol numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT l.adi FROM belvokogr.tlisekol l WHERE l.lisekol = p_lisekol::integer
$$;

-- 1 when the placed student filled the statistics form, -1 when not.
CREATE OR REPLACE FUNCTION ogrpack.istatistikvarmi(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM belvokogr.ogrenciistatistik s WHERE s.ogrno = p_ogrno)
                THEN 1 ELSE -1 END
$$;

-- The department's preparatory class: 0 none, 1 compulsory, 2 optional; -1 unknown department.
CREATE OR REPLACE FUNCTION ogrpack.hazirlikvarmi(p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT z.hazirlik FROM belvokogr.zirud z
                      WHERE z.bolumsirano = p_bolumsirano::integer), -1)
$$;

-- 1 when the placed student owes no tuition fee (none due, or a collected payment of tuition
-- online, LO1/LO2, or at the desk, LV1); 0 when it is not paid. A payment is collected when it
-- has an amount and a reference; the bank's system may write an empty reference for none.
CREATE OR REPLACE FUNCTION ogrpack.harcyatirdimi(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM belvokogr.osym o
                          WHERE o.ogrno = p_ogrno AND coalesce(o.harcmiktari, 0) > 0) THEN 1
        WHEN EXISTS (SELECT 1 FROM banka.onlinebanka b
                      WHERE b.ogrno = p_ogrno AND b.ucretturu IN ('LO1', 'LO2', 'LV1')
                        AND b.tahsilat_tutar IS NOT NULL AND coalesce(b.tahsilat_refno, '') <> '') THEN 1
        ELSE 0 END
$$;

-- 1 when the placed student owes no general-expense fee (none due, or a collected GG1); else 0.
CREATE OR REPLACE FUNCTION ogrpack.genelgideryatirdimi(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM belvokogr.osym o
                          WHERE o.ogrno = p_ogrno AND coalesce(o.ggmiktari, 0) > 0) THEN 1
        WHEN EXISTS (SELECT 1 FROM banka.onlinebanka b
                      WHERE b.ogrno = p_ogrno AND b.ucretturu = 'GG1'
                        AND b.tahsilat_tutar IS NOT NULL AND coalesce(b.tahsilat_refno, '') <> '') THEN 1
        ELSE 0 END
$$;

-- Registers a placed student: his TOgrenci row from the placement row, active, in the first
-- class or (p_hazirlik) the foreign-language preparatory class, registered by the calling user;
-- the placement photo becomes his photo. Runs as the owner, for a clerk of the registration
-- window (right 19) and a placement in one of his departments.
CREATE OR REPLACE FUNCTION ogrpack.osymogrencikaydi(p_ogrno text, p_hazirlik boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    o belvokogr.osym%ROWTYPE;
BEGIN
    PERFORM yetki.oturum_gerekli(yetki.hak(2, 19));
    SELECT * INTO o FROM belvokogr.osym WHERE ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Yerleştirme kaydı bulunamadı: %', p_ogrno;
    END IF;
    PERFORM yetki.oturum_gerekli(yetki.bolum(o.bolumu),
                                 'Öğrenciyi Kaydetme Hakkınız YOK !.. (Öğrenci Başka Fakültede.)');
    IF EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrencinin Kaydı Daha Önce Yapılmış.';
    END IF;
    INSERT INTO belvokogr.togrenci (
        ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar, arsiv,
        dstat, kimlikno, passw, sinif, dogtar, dogumyeri, mahkoy, sayfa, hane, cilt, babaadi,
        anaadi, ilkod, ilcekod, vatandaslikno, kangurubu, ulkekodu, askerlikdurumu,
        askerlikilkod, askerlikilcekodu, adres1, adres2, adresilce, postakodu, tel, email,
        ceptel, adresilkod, okulkodu, lisekol, osymno, osympuani, kilit, unimail)
    VALUES (
        o.ogrno,
        (SELECT k.userno FROM belvokogr.kullanici k WHERE k.username = upper(session_user)),
        o.fakultesi, o.bolumu, o.adi, o.soyad, o.cinsiyeti, o.kayityolkod,
        coalesce(o.kayittar, current_date), 0, 1, o.kimlikno, o.passw,
        CASE WHEN p_hazirlik THEN 0 ELSE 1 END, o.dogtar, o.dogumyeri, o.mahkoy, o.sayfa,
        o.hane, o.cilt, o.babaadi, o.anaadi, o.ilkod, o.ilcekod, o.vatandaslikno, o.kangurubu,
        coalesce(o.ulkekodu, 1), o.askerlikdurumu, o.askerlikilkod, o.askerlikilcekodu,
        o.adres1, o.adres2, o.adresilce, o.postakodu, o.tel, o.email, o.ceptel, o.adresilkod,
        o.okulkodu, o.lisekol, o.osymno, o.osympuani, 0, o.unimail);
    INSERT INTO belvokogr.fotograf (ogrno, fotograf)
    SELECT f.ogrno, f.fotograf FROM belvokogr.osymfotograf f
     WHERE f.ogrno = p_ogrno AND f.fotograf IS NOT NULL
    ON CONFLICT (ogrno) DO NOTHING;
END
$$;
REVOKE EXECUTE ON FUNCTION ogrpack.osymogrencikaydi(text, boolean) FROM PUBLIC;

RESET ROLE;
