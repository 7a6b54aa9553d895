-- Guards on what a clerk writes besides grades and courses: the students' own rows, fees,
-- decisions, the diploma rows, the departments' data, the graduation texts and the messages.
-- A write passes when at least one window of the programs would let this clerk make it: the
-- rights it needs together (the window's, the tool bar's and the control's on the way to it)
-- and the department of the student or of the row. Everything else is refused with SQLSTATE
-- 42501. The owner, the administrator and Kedrun's account are not guarded here (see
-- yetki.denetlenir). The routines that write beyond the clerk's own rights run as the owner
-- and check their caller themselves (their own files).
SET ROLE belvokogr;

-- Windows and their rights (program 2 StudentDesk, 3 Zirud, 6 Zezud, 8 Dazevud):
--   course record window TDers: right 2; its "Diğer" tool bar: right 30, with the buttons for
--   fees 35, decisions, freezes and the master record 36, the diploma form 37; its documents'
--   tool bar: right 29 and the document's own right.

-- The student master record: from the menu (right 1) or from the course record window's
-- "Diğer" tool bar (rights 2, 30, 36).
CREATE FUNCTION yetki.ogrenci_bilgileri() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT yetki.hak(2, 1) OR yetki.hepsi(2, 2, 30, 36)
$$;

-- The documents' buttons: the tool bar (29) and each document's right; certificates 42,
-- military form 41, grade-status document 40, transcripts 39, back sides and the graduation
-- transcript 38.
CREATE FUNCTION yetki.belge_yazdirabilir(p_kod text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT yetki.hepsi(2, 2, 29, CASE p_kod WHEN '1' THEN 42 WHEN '2' THEN 42 WHEN '3' THEN 41
                                            WHEN '4' THEN 40 WHEN '5' THEN 39 WHEN '7' THEN 39
                                            ELSE 38 END)
$$;

-- Dazevud's printing window: the print or reprint menu (2, 3) and the single (6) or, with
-- p_toplu, also the batch (7) print button.
CREATE FUNCTION yetki.diploma_yazdirabilir(p_toplu boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT (yetki.hak(8, 2) OR yetki.hak(8, 3))
       AND (yetki.hak(8, 6) OR (p_toplu AND yetki.hak(8, 7)))
$$;

-- Dazevud's honour-certificate menu item carries no right; the program closes it to the
-- users of rights group 5.
CREATE FUNCTION yetki.onur_belgeleri() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT coalesce(k.hakgurupno, 0) <> 5 FROM belvokogr.kullanici k
                      WHERE k.username = (upper(session_user::text COLLATE "C") COLLATE "default")), false)
$$;

-- The guards below run only for a clerk's own statements (the WHEN of each trigger): the
-- owner's routines, the administrator and Kedrun's account pass without them. The condition is
-- bound when the trigger is made, so Kedrun's account needs no use of schema yetki for it.

-- TOgrenci: which columns each window edits.
CREATE FUNCTION yetki.togrenci_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    sd text;
    izinli text[] := '{}';
BEGIN
    IF TG_OP = 'INSERT' THEN
        -- A new number in the master record, in a department of the clerk.
        PERFORM yetki.gerekli(yetki.ogrenci_bilgileri() AND yetki.bolum(NEW.bolumu),
                              'Öğrenciyi Kaydetme hakkına Sahip Değilsiniz');
        RETURN NEW;
    END IF;
    PERFORM yetki.gerekli(yetki.bolum(OLD.bolumu));
    IF TG_OP = 'DELETE' THEN
        PERFORM yetki.gerekli(yetki.ogrenci_bilgileri());
        RETURN OLD;
    END IF;
    sd := yetki.haklar(2);
    -- The master record's editable fields (the names, identity and contact data are shown
    -- read-only there).
    IF yetki.dizide(sd, 1) OR yetki.dizide(sd, 2, 30, 36) THEN
        izinli := izinli || ARRAY['cinsiyeti', 'kayityolkod', 'kayittar', 'dstat', 'danismani',
            'sinif', 'engelkod', 'ozuroran', 'hakkaytar', 'ogrtip', 'belgegeldi', 'afkayityolkod',
            'afkaytar', 'dogtar', 'ilkod', 'ilcekod', 'kangurubu', 'ulkekodu', 'askerlikdurumu',
            'askerlikilkod', 'askerlikilcekodu', 'arsiv', 'adresilkod', 'puankod', 'omezkod',
            'okulkodu', 'lisekol', 'dipalacak', 'kilit', 'kayitsilmetarihi'];
    END IF;
    -- The course record window's "Genel" tab; the student's web password with right 47.
    IF yetki.dizide(sd, 2) THEN
        izinli := izinli || ARRAY['email', 'tel', 'ceptel', 'kilit'];
    END IF;
    IF yetki.dizide(sd, 2, 47) THEN
        izinli := izinli || 'passw'::text;
    END IF;
    -- The diploma form's graduation date; the fee window's current fee status.
    IF yetki.dizide(sd, 2, 30, 37) THEN
        izinli := izinli || 'kayitsilmetarihi'::text;
    END IF;
    IF yetki.dizide(sd, 2, 30, 35, 52) THEN
        izinli := izinli || 'harcdurumkodu'::text;
    END IF;
    -- The advisor assignment.
    IF yetki.dizide(sd, 62) THEN
        izinli := izinli || 'danismani'::text;
    END IF;
    PERFORM yetki.gerekli(yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ izinli);
    RETURN NEW;
END
$$;

-- Photos: the course record window's photo, for a student of the clerk's departments.
CREATE FUNCTION yetki.fotograf_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.hak(2, 2) AND yetki.ogrenci(NEW.ogrno)
                          AND (TG_OP = 'INSERT' OR yetki.ogrenci(OLD.ogrno)));
    RETURN NEW;
END
$$;

-- The preparatory-class details of the master record.
CREATE FUNCTION yetki.hazirlik_detay_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.ogrenci_bilgileri() AND yetki.ogrenci(NEW.ogrno)
                          AND (TG_OP = 'INSERT' OR yetki.ogrenci(OLD.ogrno)));
    RETURN NEW;
END
$$;

-- Fee terms: StudentDesk's fee window with right 52 (its year box needs no right), or
-- Zirud's fee rows (right 24).
CREATE FUNCTION yetki.harcdurumu_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    r := coalesce(NEW, OLD);
    PERFORM yetki.gerekli(yetki.ogrenci(r.ogrno) AND (TG_OP <> 'UPDATE' OR yetki.ogrenci(OLD.ogrno)));
    PERFORM yetki.gerekli(
        yetki.hak(3, 24) OR yetki.hepsi(2, 2, 30, 35, 52)
        OR (TG_OP = 'UPDATE' AND yetki.hepsi(2, 2, 30, 35)
            AND yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ ARRAY['ogryil']));
    RETURN r;
END
$$;

-- Fees charged and paid: StudentDesk's charges window (rights 53 to open it, 54 to change)
-- or Zirud's fee rows (right 24).
CREATE FUNCTION yetki.harctahakkuk_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    r := coalesce(NEW, OLD);
    PERFORM yetki.gerekli((yetki.hak(3, 24) OR yetki.hepsi(2, 2, 30, 35, 53, 54))
                          AND yetki.ogrenci(r.ogrno)
                          AND (TG_OP <> 'UPDATE' OR yetki.ogrenci(OLD.ogrno)));
    RETURN r;
END
$$;

-- Board decisions and registration freezes (right 55 in windows reached with 36).
CREATE FUNCTION yetki.karar_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    r := coalesce(NEW, OLD);
    PERFORM yetki.gerekli(yetki.hepsi(2, 2, 30, 36, 55) AND yetki.ogrenci(r.ogrno)
                          AND (TG_OP <> 'UPDATE' OR yetki.ogrenci(OLD.ogrno)));
    RETURN r;
END
$$;

-- Decision files: uploaded from the decisions window (no right of its own), never changed or
-- removed. The grants stay, as the upload locks the table against a second numbering.
CREATE FUNCTION yetki.yon_karar_pdf_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP = 'INSERT');
    PERFORM yetki.gerekli(yetki.hepsi(2, 2, 30, 36) AND yetki.ogrenci(NEW.ogrno));
    RETURN NEW;
END
$$;

-- The diploma row of the diploma information form: the dates, the cancellation and the birth
-- place as printed. The printing flags are recorded by Dazevud's routines.
CREATE FUNCTION yetki.dazevud_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.hepsi(2, 2, 30, 37) AND yetki.ogrenci(NEW.ogrno));
    IF TG_OP = 'UPDATE' THEN
        PERFORM yetki.gerekli(yetki.ogrenci(OLD.ogrno)
                              AND yetki.degisen(to_jsonb(OLD), to_jsonb(NEW))
                                  <@ ARRAY['diptarihi', 'iptal', 'iptalsebebi', 'dogumyeri']);
    END IF;
    RETURN NEW;
END
$$;

-- Placement rows, corrected in the registration window (right 19) for the clerk's
-- departments.
CREATE FUNCTION yetki.osym_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP = 'UPDATE');
    PERFORM yetki.gerekli(yetki.hak(2, 19) AND yetki.bolum(OLD.bolumu)
                          AND yetki.bolum(NEW.bolumu));
    RETURN NEW;
END
$$;

-- A department's own row in Zirud (right 1); its names, contacts and credits with right 2.
CREATE FUNCTION yetki.zirud_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    sz text;
    izinli text[] := '{}';
BEGIN
    sz := yetki.haklar(3);
    IF yetki.dizide(sz, 1) THEN
        izinli := ARRAY['normalsure', 'yillikmi', 'psure', 'girisistek', 'mezistek', 'kosul'];
    END IF;
    IF yetki.dizide(sz, 1, 2) THEN
        izinli := izinli || ARRAY['bolumadi', 'name', 'bolumbaskani', 'email', 'web', 'tel',
            'don1krd', 'don2krd', 'don3krd', 'don4krd', 'don5krd', 'don6krd', 'don7krd',
            'don8krd', 'don9krd', 'don10krd', 'don11krd', 'mintopkredi'];
    END IF;
    PERFORM yetki.gerekli(TG_OP = 'UPDATE');
    PERFORM yetki.gerekli(yetki.bolum(OLD.bolumsirano)
                          AND yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ izinli);
    RETURN NEW;
END
$$;

-- Diploma texts and signatures per active department of the clerk (Dazevud right 1).
CREATE FUNCTION yetki.bolumdiploma_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.hak(8, 1) AND yetki.bolum(NEW.bolumsirano)
                          AND EXISTS (SELECT 1 FROM belvokogr.zirud z
                                       WHERE z.bolumsirano = NEW.bolumsirano AND z.aktifpasif = 1)
                          AND (TG_OP = 'INSERT' OR yetki.bolum(OLD.bolumsirano)));
    RETURN NEW;
END
$$;

-- Messages: university (Zezud right 1), faculty (2: a faculty of the clerk's departments),
-- department (3: one of his departments). Withdrawn, never deleted (zz_grants_zezud.sql).
CREATE FUNCTION yetki.unvmesaj_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE' AND yetki.hak(6, 1));
    RETURN NEW;
END
$$;

CREATE FUNCTION yetki.fakmesaj_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.hak(6, 2) AND yetki.fakulte(NEW.fakno)
                          AND (TG_OP = 'INSERT' OR yetki.fakulte(OLD.fakno)));
    RETURN NEW;
END
$$;

CREATE FUNCTION yetki.bolmesaj_aa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM yetki.gerekli(TG_OP <> 'DELETE');
    PERFORM yetki.gerekli(yetki.hak(6, 3) AND yetki.bolum(NEW.bolumsirano)
                          AND (TG_OP = 'INSERT' OR yetki.bolum(OLD.bolumsirano)));
    RETURN NEW;
END
$$;

-- Each guard fires before the table's other triggers (they run in name order).
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.togrenci
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.togrenci_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.fotograf
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.fotograf_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON dorx1.hazirlik_detay
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.hazirlik_detay_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.harcdurumu
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.harcdurumu_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.harctahakkuk
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.harctahakkuk_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.tceza
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.karar_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.kaydondur
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.karar_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON dorx1.yon_karar_pdf
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.yon_karar_pdf_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.dazevud
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.dazevud_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.osym
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.osym_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.zirud
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.zirud_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.bolumdiploma
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.bolumdiploma_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.unvmesaj
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.unvmesaj_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.fakmesaj
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.fakmesaj_aa();
CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.bolmesaj
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.bolmesaj_aa();

-- Tables no window writes as the clerk: lookup lists, the national services' and the bank's
-- data, the graduate school, the staff registry, Kedrun's tables (its own account keeps its
-- grants), and the tables only the owner's routines write (document log, QR images, the
-- second university's copies, honour certificates, the rejection answers).
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY[
        'belvokogr.alinanbelge', 'belvokogr.diploma_qrkod', 'belvokogr.dazevud_zrm',
        'belvokogr.dipuniversite', 'belvokogr.yonurbelgesi', 'belvokogr.yonuryillar',
        'belvokogr.kedrun', 'belvokogr.kedrun_zrm', 'belvokogr.osymfotograf',
        'belvokogr.ogrenciistatistik', 'belvokogr.taskerlik', 'belvokogr.tizin',
        'belvokogr.universite', 'belvokogr.universiteler', 'belvokogr.mezunsistemi',
        'belvokogr.fakulte', 'belvokogr.til', 'belvokogr.tilce', 'belvokogr.tdurum',
        'belvokogr.dersdurumtip', 'belvokogr.harfdeger', 'belvokogr.bdsharfaralik',
        'belvokogr.harctip', 'belvokogr.kayitnedeni', 'belvokogr.tlise', 'belvokogr.tlisekol',
        'belvokogr.tulkekodu', 'belvokogr.tgirispuantur', 'belvokogr.omezuntur',
        'belvokogr.engeltur', 'belvokogr.ogrtur', 'belvokogr.tsinif', 'belvokogr.tkangrubu',
        'belvokogr.thazirlikogretimdili', 'belvokogr.thazirlikdonemi',
        'belvokogr.thazirlikbasaridurumu', 'belvokogr.muafiyetnedeni', 'belvokogr.tcezasabit',
        'belvokogr.kaydonsabit', 'belvokogr.tderskaydi_arsiv',
        'dorx1.duyurular', 'dorx1.lisebilgileri', 'dorx1.yatay_gelisler', 'dorx1.transogrenci',
        'dorx1.transaciklama', 'dorx1.askerlik_red_nedenleri', 'banka.onlinebanka',
        'enstitu.eabd', 'enstitu.ebd', 'enstitu.eogrenci', 'enstitu.edersogrd_',
        'perbelvok.personel', 'perbelvok.unvan', 'belvokper.persgenel'] LOOP
        IF to_regclass(t) IS NOT NULL THEN
            EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON %s FROM belvok_staff', t);
        END IF;
    END LOOP;
END
$$;
-- Departments are added and removed by the administration only.
REVOKE INSERT, DELETE, TRUNCATE ON belvokogr.zirud FROM belvok_staff;

RESET ROLE;
