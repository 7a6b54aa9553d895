-- Stand-alone routines that Kedrun calls: military sendings, the transcript note and
-- sending, leaves, and the identity update from the population register. They run with the
-- caller's rights (Kedrun's account is granted exactly what they touch).
SET ROLE belvokogr;

-- Military sendings recorded for the student today (1 or more: no further sending today).
CREATE OR REPLACE FUNCTION belvokogr.askerlikvarmi_sorgulama(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM belvokogr.taskerlik a
     WHERE a.ogrno = p_ogrno
       AND a.gonderildi_tarihi >= current_date AND a.gonderildi_tarihi < current_date + 1
$$;

-- Records a deferment proposal ('E') or cancellation ('I') with its reason and the element
-- extending the study period (-1: none chosen), to be passed on to ASAL. One per student and
-- day: a second sending the same day is refused.
CREATE OR REPLACE FUNCTION belvokogr.askerlik_bilgisi_gonder(p_ogrno text, p_tur text,
        p_neden numeric, p_unsur numeric, p_kullanici text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    IF coalesce(p_tur, '') NOT IN ('E', 'I') THEN
        RAISE EXCEPTION 'Teklif türü E (erteleme) veya I (iptal) olmalıdır.';
    END IF;
    -- Two clerks sending for one student at the same moment wait for each other here.
    PERFORM pg_advisory_xact_lock(hashtext('belvokogr.taskerlik:' || p_ogrno));
    IF belvokogr.askerlikvarmi_sorgulama(p_ogrno) >= 1 THEN
        RAISE EXCEPTION 'Bu öğrenci için bugün askerlik bilgisi gönderilmiştir. Bir öğrenciye günde en fazla bir kere askerlik bilgisi gönderilebilir.';
    END IF;
    INSERT INTO belvokogr.taskerlik (ogrno, teklif_turu, sonuc_aciklama, gonderildi_tarihi,
                                     imzalayan_adsoyad, neden, azami_sure_unsuru, kullanici)
    VALUES (p_ogrno, p_tur, 'ASAL''a gönderilmek üzere kaydedildi.', localtimestamp(0),
            coalesce((SELECT nullif(k.adsoyad, '') FROM belvokogr.kullanici k
                       WHERE k.username = upper(p_kullanici)), p_kullanici),
            p_neden::integer, p_unsur::integer, p_kullanici);
END
$$;

-- Stores the note printed on the student's transcript (Turkish and English); a student has
-- one note, a later one replaces it.
CREATE OR REPLACE FUNCTION belvokogr.transaciklama_kaydet(p_ogrno text, p_aciklama text,
        p_kullanici text, p_aciklamaeng text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(p_ogrno, '') = '' THEN
        RAISE EXCEPTION 'Öğrenci numarası boş olamaz.';
    END IF;
    INSERT INTO dorx1.transaciklama AS t (ogrno, aciklama, aciklamaeng, kullanici, tarih)
    VALUES (p_ogrno, p_aciklama, p_aciklamaeng, p_kullanici, localtimestamp(0))
    ON CONFLICT (ogrno) DO UPDATE
       SET aciklama = excluded.aciklama, aciklamaeng = excluded.aciklamaeng,
           kullanici = excluded.kullanici, tarih = excluded.tarih;
END
$$;

-- Queues the student's transcript for the national service: the status of his sending row
-- is reset to empty (a row is added for his record at the service when there is none); the
-- service's answer reaches ACIKLAMA later.
CREATE OR REPLACE FUNCTION belvokogr.transgonder_kedrun(p_ogrno text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    k record;
BEGIN
    SELECT b.tcno, b.birimid INTO k FROM belvokogr.kedrun b
     WHERE b.ogrno = p_ogrno ORDER BY b.rowid DESC LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION '% numaralı öğrencinin Kedrunda kaydı yoktur.', coalesce(p_ogrno, '');
    END IF;
    UPDATE dorx1.transogrenci a SET aciklama = NULL
     WHERE a.ogrno = p_ogrno AND a.tckimlikno = k.tcno AND a.birimid = k.birimid;
    IF NOT FOUND THEN
        INSERT INTO dorx1.transogrenci (tckimlikno, ogrno, birimid, eklemetar)
        VALUES (k.tcno, p_ogrno, k.birimid, localtimestamp(0));
    END IF;
END
$$;

-- A date typed as the date fields show it ("dd.MM.yyyy"); NULL when it is not one.
CREATE OR REPLACE FUNCTION belvokogr.gunaytarih(p_text text) RETURNS date
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    d date;
BEGIN
    IF coalesce(p_text, '') !~ '^[0-9]{2}\.[0-9]{2}\.[0-9]{4}$' THEN
        RETURN NULL;
    END IF;
    BEGIN
        d := to_date(p_text, 'DD.MM.YYYY');
    EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN
        RETURN NULL; -- 31.02.2024, 00.13.2024
    END;
    IF to_char(d, 'DD.MM.YYYY') <> p_text THEN
        RETURN NULL;
    END IF;
    RETURN d;
END
$$;

-- Records a leave. The dates come as the date fields show them; bad or reversed dates are
-- refused. The academic year and term are those of the start date: September to January
-- the autumn term (1) of the academic year that began that September, February to August
-- its spring term (2). Name and identity number come from the student's record, the address
-- from the connection.
CREATE OR REPLACE FUNCTION belvokogr.izinlerikaydet(p_ogrno text, p_baslama text, p_bitis text,
        p_kullanici text, p_aciklama text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_bas date := belvokogr.gunaytarih(p_baslama);
    v_bit date := belvokogr.gunaytarih(p_bitis);
    v_ay integer;
BEGIN
    IF v_bas IS NULL THEN
        RAISE EXCEPTION 'Başlama tarihi "%" geçerli bir tarih değildir (gg.aa.yyyy).', coalesce(p_baslama, '');
    END IF;
    IF v_bit IS NULL THEN
        RAISE EXCEPTION 'Bitiş tarihi "%" geçerli bir tarih değildir (gg.aa.yyyy).', coalesce(p_bitis, '');
    END IF;
    IF v_bit < v_bas THEN
        RAISE EXCEPTION 'Bitiş tarihi başlama tarihinden önce olamaz.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    v_ay := extract(month FROM v_bas)::integer;
    INSERT INTO belvokogr.tizin (ogrno, adi, soyadi, tcno, eklemetarihi, kullanici, ipadres,
                                 baslamatarihi, bitistarihi, aciklama, yil, donem)
    SELECT e.ogrno, e.adi, e.soyad, e.vatandaslikno, localtimestamp(0), p_kullanici,
           host(inet_client_addr()), v_bas, v_bit, p_aciklama,
           (extract(year FROM v_bas)::integer - CASE WHEN v_ay >= 9 THEN 0 ELSE 1 END)::text,
           CASE WHEN v_ay >= 9 OR v_ay = 1 THEN '1' ELSE '2' END
      FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno;
END
$$;

-- Copies identity and address data from the population register into the student's record.
-- p_secim '0' (or none) updates the identity and the address, any other value the identity
-- only. The register's gender text becomes the record's code (1 male, 2 female). Texts are cut
-- to the columns' widths; an address longer than the first line goes on in the second; a
-- district without a name is recorded by its code.
CREATE OR REPLACE FUNCTION belvokogr.osymkimlikguncelle(p_ogrno text, p_mahallekoy text,
        p_ciltkod text, p_ailesirano text, p_bireysirano text, p_babaad text, p_anaad text,
        p_dogumyer text, p_dogumtar date, p_ilkod numeric, p_cinsiyet text, p_adres text,
        p_kullanici text, p_ilcekod numeric, p_adresil numeric, p_adresilce numeric,
        p_secim text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE belvokogr.togrenci e
       SET mahkoy = left(p_mahallekoy, 25), cilt = left(p_ciltkod, 10),
           hane = left(p_ailesirano, 10), sayfa = left(p_bireysirano, 10),
           babaadi = left(p_babaad, 25), anaadi = left(p_anaad, 25),
           dogumyeri = left(p_dogumyer, 25), dogtar = p_dogumtar,
           ilkod = p_ilkod::integer, ilcekod = p_ilcekod::integer,
           cinsiyeti = CASE WHEN upper(p_cinsiyet) IN ('E', 'ERKEK', '1') THEN 1
                            WHEN upper(p_cinsiyet) IN ('K', 'KADIN', 'KADİN', '2') THEN 2
                            ELSE e.cinsiyeti END
     WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    IF coalesce(nullif(p_secim, ''), '0') = '0' THEN
        UPDATE belvokogr.togrenci e
           SET adres1 = left(p_adres, 50), adres2 = nullif(substr(p_adres, 51, 50), ''),
               adresilkod = p_adresil::integer,
               adresilce = left(coalesce(nullif(ogrpack.ilcebul(p_adresil, p_adresilce), ''),
                                         p_adresilce::text), 50)
         WHERE e.ogrno = p_ogrno;
    END IF;
END
$$;

RESET ROLE;
