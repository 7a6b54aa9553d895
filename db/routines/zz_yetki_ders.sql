-- What a clerk may write of the courses, sections and grades: every write must be one that a
-- window (or a routine a window calls) would make for him. Each table's guard is a BEFORE
-- trigger named aa_yetki, fired for a clerk's own statements only (yetki.denetlenir), and
-- before the grade triggers, so that it judges what the clerk wrote, not what they derive. A
-- guard lets the write through when at least one way of the programs allows all of it (every
-- changed column, for this clerk, on this row), and refuses it otherwise with SQLSTATE 42501.
-- Writes that no window makes are revoked. The routines that act beyond the clerk's own rows
-- (registration, deletion, relative evaluation, the year copy, honour certificates) run as the
-- owner and check their caller themselves.
--
-- Rights by program (yetki.maske): StudentDesk 2, Zirud 3, Dized 5, Dazevud 8.
SET ROLE belvokogr;

-- The course's department (TDers.BOLUMSIRANO); NULL for an unknown course.
CREATE FUNCTION yetki.ders_bolumu(p_dersno text, p_yil integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT f.bolumsirano FROM belvokogr.tders f WHERE f.dersno = p_dersno AND f.yil = p_yil
$$;

-- True when the course is of one of the clerk's departments.
CREATE FUNCTION yetki.ders(p_dersno text, p_yil integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce(yetki.bolum(yetki.ders_bolumu(p_dersno, p_yil)), false)
$$;

-- True when the course lock and the section lock are both open, as the course record window's
-- marks show them: an unknown course counts as locked, a section without a row (summer school)
-- as open.
CREATE FUNCTION yetki.ders_sube_acik(p_dersno text, p_yil integer, p_subeno integer)
RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT f.kilit FROM belvokogr.tders f
                      WHERE f.dersno = p_dersno AND f.yil = p_yil), 1) = 0
       AND coalesce((SELECT s.kilit FROM belvokogr.sube s
                      WHERE s.dersno = p_dersno AND s.yil = p_yil AND s.subeno = p_subeno), 0) = 0
$$;

-- True when the clerk's special-exam windows (StudentDesk rights 5-8, 59) open the lock of a
-- course of this type: the internship's (6) only on an internship course (type 19, 5 or 6),
-- as its window refuses any other before it unlocks anything.
CREATE FUNCTION yetki.sinav_dersi(p_maske text, p_derstipi integer) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT yetki.maskede(p_maske, 5) OR yetki.maskede(p_maske, 7) OR yetki.maskede(p_maske, 8)
        OR yetki.maskede(p_maske, 59)
        OR (yetki.maskede(p_maske, 6) AND coalesce(p_derstipi IN (19, 5, 6), false))
$$;

-- True when those windows list the registration, and so open its grade lock: a course they
-- open, status 1 or 3 and a letter other than 11. The row as the update found it is judged,
-- so a status changed by another session in the meantime counts.
CREATE FUNCTION yetki.sinav_kaydi(p_maske text, p_kayit belvokogr.tderskaydi) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce(p_kayit.dersdurumkodu IN (1, 3) AND p_kayit.harf <> 11, false)
       AND yetki.sinav_dersi(p_maske, (SELECT f.derstipi FROM belvokogr.tders f
                                        WHERE f.dersno = p_kayit.dersno AND f.yil = p_kayit.yil))
$$;

-- Zirud's open year (ZIRUD_ACIK_YIL of zirud/ZirudRules.h): the course pools window works on
-- this year's courses only.
CREATE FUNCTION yetki.zirud_acik_yil() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT 2023 $$;

-- True when one of the ways of the programs that write grades lets the clerk (his StudentDesk
-- mask) change these columns of the registration, with its grade, course and section locks
-- open (true) or closed (false) as given.
CREATE FUNCTION yetki.not_yazilir(p_maske text, p_degisen text[], p_kayit belvokogr.tderskaydi,
                                  p_not_acik boolean, p_ders_acik boolean, p_sube_acik boolean)
RETURNS boolean LANGUAGE plpgsql STABLE AS $$
DECLARE
    m ALIAS FOR p_maske;
    d ALIAS FOR p_degisen;
    izin text[] := '{}';
    sinav text[] := '{}';
BEGIN
    -- The course record window: the edit panel's columns by rights 31-34, on a row of a
    -- student of the clerk's departments whose grade, course and section locks are open.
    IF yetki.maskede(m, 2) THEN
        IF yetki.maskede(m, 31) THEN
            izin := izin || '{harf,alisbicimi}'::text[];
        END IF;
        IF yetki.maskede(m, 32) THEN
            izin := izin || '{dersdurumkodu,alunvkod,alderskod,aldersadi}'::text[];
        END IF;
        IF yetki.maskede(m, 33) THEN
            izin := izin || '{gn}'::text[];
        END IF;
        IF yetki.maskede(m, 34) THEN
            izin := izin || '{vize1,vize2,vize3,vize4,vzort,final1,final2,fnort,eksinav1,eksinav2,eksinav3,eksinav4,tekders,but1,muaf,staj,onlinesinav}'::text[];
        END IF;
        IF d <@ izin AND p_not_acik AND p_ders_acik AND p_sube_acik
           AND yetki.ogrenci(p_kayit.ogrno) THEN
            RETURN true;
        END IF;
    END IF;

    -- Special exams, any department: the exam's score and what its grading gives, on a row
    -- whose grade lock is open (the window opened it on loading; a row graded since keeps
    -- being written whatever its new status).
    IF yetki.maskede(m, 5) THEN
        sinav := sinav || '{tekders}'::text[];
    END IF;
    IF yetki.maskede(m, 6) OR yetki.maskede(m, 59) THEN
        sinav := sinav || '{staj}'::text[];
    END IF;
    IF yetki.maskede(m, 7) THEN
        sinav := sinav || '{eksinav1}'::text[];
    END IF;
    IF yetki.maskede(m, 8) THEN
        sinav := sinav || '{eksinav2}'::text[];
    END IF;
    IF sinav <> '{}' AND p_not_acik AND d <@ (sinav || '{gn,harf,dersdurumkodu}'::text[]) THEN
        RETURN true;
    END IF;

    -- Relative evaluation per student (57, the course's department): the scores of an open row.
    IF yetki.maskede(m, 57) AND p_not_acik AND d <@ '{muaf,vize1,vize2,final1,but1}'
       AND yetki.ders(p_kayit.dersno, p_kayit.yil) THEN
        RETURN true;
    END IF;

    -- Relative evaluation per section (60, any department), course and section open: the
    -- scores of an open row, and pass grade, letter and status of any row.
    IF yetki.maskede(m, 60) AND d <@ '{muaf,vize1,vize2,final1,but1,gn,harf,dersdurumkodu}'
       AND (p_not_acik OR d <@ '{gn,harf,dersdurumkodu}') AND p_ders_acik AND p_sube_acik THEN
        RETURN true;
    END IF;
    RETURN false;
END
$$;

-- Registrations and grades (TDersKaydi). Rows are created and deleted only through
-- DersKay.DersKayit and DersKay.DersSil. A grade write that a way of the programs would let
-- through with the locks open is refused by the closed lock that stands in its way, named as
-- the clerk reads it; any other by the missing right.
CREATE FUNCTION yetki.tderskaydi_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    d text[];
    m text;
    dk integer;
    ders_var boolean;
    sk integer;
    not_acik boolean;
    ders_acik boolean;
    sube_acik boolean;
    kilit text;
BEGIN
    d := yetki.degisen(to_jsonb(OLD), to_jsonb(NEW));
    IF d = '{}' THEN
        RETURN NEW;
    END IF;
    m := yetki.maske(2);

    -- The grade lock alone: the switches (51), special exams opening the rows their window
    -- lists (5-8, 59) and the correction of relative evaluation in the course's department (57).
    IF d = '{kilit}' THEN
        IF yetki.maskede(m, 51)
           OR (NEW.kilit = 0 AND yetki.sinav_kaydi(m, OLD))
           OR (yetki.maskede(m, 57) AND yetki.ders(OLD.dersno, OLD.yil)) THEN
            RETURN NEW;
        END IF;
        PERFORM yetki.red();
    END IF;

    -- The locks as they stand: the grade lock of the row the update found (a lock closed by
    -- another session since the clerk read the row counts), the course's and the section's as
    -- committed; an unknown course counts as locked, a section without a row (summer school)
    -- as open. The course and section rows are held (course first, as everywhere) until the
    -- write commits: a lock switch waits for it, and a write waits for a switch under way and
    -- then reads its result; a lock switched since an older snapshot (REPEATABLE READ and up)
    -- ends the write with a serialization failure rather than let it pass on the old value.
    SELECT f.kilit INTO dk FROM belvokogr.tders f WHERE f.dersno = OLD.dersno AND f.yil = OLD.yil
       FOR SHARE;
    ders_var := FOUND;
    SELECT s.kilit INTO sk FROM belvokogr.sube s
     WHERE s.dersno = OLD.dersno AND s.yil = OLD.yil AND s.subeno = OLD.subeno
       FOR SHARE;
    not_acik := coalesce(OLD.kilit = 0, false);
    ders_acik := coalesce(dk, 1) = 0;
    sube_acik := coalesce(sk, 0) = 0;
    IF yetki.not_yazilir(m, d, OLD, not_acik, ders_acik, sube_acik) THEN
        RETURN NEW;
    END IF;

    -- Dized's section numbers, any department; out of a section whose lock is closed only with
    -- the right that opens that lock (50), or the move would take the row from under it.
    IF d = '{subeno}' AND yetki.hak(5, 8) THEN
        PERFORM yetki.gerekli(sube_acik OR yetki.maskede(m, 50),
            format('Şube kilitli, öğrenci başka şubeye aktarılamaz: %s / %s / %s',
                   OLD.dersno, OLD.yil, OLD.subeno));
        RETURN NEW;
    END IF;

    -- Allowed with the locks open: refused by the closed lock that alone keeps the write out,
    -- else by the first closed one, in the order grade, course, section.
    IF yetki.not_yazilir(m, d, OLD, true, ders_var, true) THEN
        kilit := CASE
            WHEN NOT not_acik AND NOT yetki.not_yazilir(m, d, OLD, false, ders_var, true) THEN 'not'
            WHEN ders_var AND NOT ders_acik AND NOT yetki.not_yazilir(m, d, OLD, true, false, true) THEN 'ders'
            WHEN NOT sube_acik AND NOT yetki.not_yazilir(m, d, OLD, true, ders_var, false) THEN 'sube'
            WHEN NOT not_acik THEN 'not'
            WHEN ders_var AND NOT ders_acik THEN 'ders'
            ELSE 'sube' END;
        PERFORM yetki.red(CASE kilit
            WHEN 'not' THEN format('Not kilitli, not değiştirilemez: %s / %s / %s',
                                   OLD.ogrno, OLD.dersno, OLD.yil)
            WHEN 'ders' THEN format('Ders kilitli, not değiştirilemez: %s / %s', OLD.dersno, OLD.yil)
            ELSE format('Şube kilitli, not değiştirilemez: %s / %s / %s',
                        OLD.dersno, OLD.yil, OLD.subeno) END);
    END IF;

    PERFORM yetki.red();
    RETURN NULL;
END
$$;

CREATE TRIGGER aa_yetki BEFORE UPDATE ON belvokogr.tderskaydi
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.tderskaydi_yaz();
REVOKE INSERT, DELETE, TRUNCATE ON belvokogr.tderskaydi FROM belvok_staff;

-- Courses (TDers).
CREATE FUNCTION yetki.tders_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    d text[];
    m text;
    z text;
BEGIN
    z := yetki.maske(3);

    -- Zirud's course window: a course of the clerk's department, inserted (20) with the lock
    -- (19), committee (15), yearly flag (16) and pool (14) only by their rights and never for
    -- the summer school, whose box stays disabled; or deleted (21).
    IF TG_OP = 'INSERT' THEN
        PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 20)
                              AND yetki.bolum(NEW.bolumsirano) AND NEW.yazokulu = 0
                              AND (NEW.kilit = 0 OR yetki.maskede(z, 19))
                              AND (NEW.komiteno IS NULL OR yetki.maskede(z, 15))
                              AND (NEW.yildonem = 0 OR yetki.maskede(z, 16))
                              AND (NEW.havuzno IS NULL OR yetki.maskede(z, 14)));
        RETURN NEW;
    END IF;
    IF TG_OP = 'DELETE' THEN
        PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 21)
                              AND yetki.bolum(OLD.bolumsirano));
        RETURN OLD;
    END IF;

    d := yetki.degisen(to_jsonb(OLD), to_jsonb(NEW));
    IF d = '{}' THEN
        RETURN NEW;
    END IF;
    m := yetki.maske(2);

    -- StudentDesk: the course lock switched (49), opened (1 to 0) by special exams (5-8, 59;
    -- the internship's on an internship course only) or by the correction of relative
    -- evaluation in the course's department (57); whether relative evaluation applies (60 with
    -- 61).
    IF d = '{kilit}' THEN
        IF yetki.maskede(m, 49)
           OR (OLD.kilit = 1 AND NEW.kilit = 0 AND yetki.sinav_dersi(m, OLD.derstipi))
           OR (NEW.kilit = 0 AND yetki.maskede(m, 57) AND yetki.bolum(OLD.bolumsirano)) THEN
            RETURN NEW;
        END IF;
    END IF;
    IF d = '{bdsuygula}' AND yetki.maskede(m, 60) AND yetki.maskede(m, 61) THEN
        RETURN NEW;
    END IF;

    -- Zirud's course window and properties dialog: the fields they show, of a course of the
    -- clerk's departments; the lock, committee and yearly flag by their rights; the pool by
    -- right 14, or as the pools window sets it (an active open-year course with relative
    -- evaluation and no pool) and clears it (an open-year course).
    IF yetki.maskede(z, 3) AND yetki.bolum(OLD.bolumsirano)
       AND d <@ '{yil,donem,dersno,adi,name,teorik,pratik,ects,havuzno,komiteno,derstipi,muftip,durumu,kilit,yildonem,bdsuygula}'
       AND (NOT 'kilit' = ANY (d) OR yetki.maskede(z, 19))
       AND (NOT 'komiteno' = ANY (d) OR yetki.maskede(z, 15))
       AND (NOT 'yildonem' = ANY (d) OR yetki.maskede(z, 16))
       AND (NOT 'havuzno' = ANY (d) OR yetki.maskede(z, 14)
            OR (d = '{havuzno}' AND OLD.yil = yetki.zirud_acik_yil()
                AND (NEW.havuzno IS NULL
                     OR (OLD.havuzno IS NULL AND OLD.bdsuygula = 1 AND OLD.durumu = 1)))) THEN
        RETURN NEW;
    END IF;

    -- The pools window also takes out of a pool the courses of other departments that share
    -- it with an open-year course of the clerk's departments.
    IF d = '{havuzno}' AND NEW.havuzno IS NULL AND yetki.maskede(z, 3)
       AND OLD.yil = yetki.zirud_acik_yil()
       AND EXISTS (SELECT 1 FROM belvokogr.kullanicifak k
                     JOIN belvokogr.tders f ON f.bolumsirano = k.bolumsirano
                    WHERE k.userno = (SELECT yetki.kullanici_no()) AND f.yil = OLD.yil
                      AND f.havuzno = OLD.havuzno) THEN
        RETURN NEW;
    END IF;

    PERFORM yetki.red();
    RETURN NULL;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.tders
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.tders_yaz();

-- Sections (Sube).
CREATE FUNCTION yetki.sube_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    d text[];
    m text;
    z text;
BEGIN
    z := yetki.maske(3);

    -- Zirud's course window: a new section (22) starts unlocked and unevaluated; any section
    -- is deleted.
    IF TG_OP = 'INSERT' THEN
        PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 22) AND NEW.kilit = 0
                              AND NEW.flag = '0000000000'
                              AND (NEW.gn_ao, NEW.gn_ss, NEW.but_ao, NEW.but_ss) = (-1, -1, -1, -1)
                              AND yetki.ders(NEW.dersno, NEW.yil));
        RETURN NEW;
    END IF;
    IF TG_OP = 'DELETE' THEN
        PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.ders(OLD.dersno, OLD.yil));
        RETURN OLD;
    END IF;

    d := yetki.degisen(to_jsonb(OLD), to_jsonb(NEW));
    IF d = '{}' THEN
        RETURN NEW;
    END IF;
    m := yetki.maske(2);

    -- StudentDesk: the section lock switched (50) or opened by the correction of relative
    -- evaluation in the course's department (57); the section's evaluation values and
    -- announcement dates (60 with 61).
    IF d = '{kilit}' AND (yetki.maskede(m, 50)
                          OR (NEW.kilit = 0 AND yetki.maskede(m, 57)
                              AND yetki.ders(OLD.dersno, OLD.yil))) THEN
        RETURN NEW;
    END IF;
    IF yetki.maskede(m, 60) AND yetki.maskede(m, 61)
       AND d <@ '{vizesayisi,vizekatkisi,gn_ao,gn_ss,flag,v1ytarih,v2ytarih,f1ytarih,b1ytarih}' THEN
        RETURN NEW;
    END IF;

    -- Zirud: the section grid of the course window (3) and the exam dates (7), in the course's
    -- department.
    IF ((yetki.maskede(z, 3)
         AND d <@ '{subeno,vizekatkisi,vizesayisi,maxkisi,maxdurum,nextders,sicilno,birders,birsube,ucrettip,ucretoran,ucretoranpr}')
        OR (yetki.maskede(z, 7) AND d <@ '{v1tarih,v2tarih,f1tarih,b1tarih}'))
       AND yetki.ders(OLD.dersno, OLD.yil) THEN
        RETURN NEW;
    END IF;

    PERFORM yetki.red();
    RETURN NULL;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.sube
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.sube_yaz();

-- Committee and preparatory grades of the course record window (44, 45), a student of the
-- clerk's departments, whatever the locks; their rows go with the registration (DersSil).
CREATE FUNCTION yetki.tkomitekaydi_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    m text;
BEGIN
    m := yetki.maske(2);
    PERFORM yetki.gerekli(
        yetki.degisen(to_jsonb(OLD), to_jsonb(NEW))
            <@ '{vize1,vize2,vize3,vize4,vzort,final1,final2,fnort,gn}'
        AND yetki.maskede(m, 2) AND yetki.maskede(m, 44) AND yetki.ogrenci(OLD.ogrno));
    RETURN NEW;
END
$$;

CREATE TRIGGER aa_yetki BEFORE UPDATE ON belvokogr.tkomitekaydi
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.tkomitekaydi_yaz();
REVOKE INSERT, DELETE, TRUNCATE ON belvokogr.tkomitekaydi FROM belvok_staff;

CREATE FUNCTION yetki.thazirlik_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    m text;
BEGIN
    m := yetki.maske(2);
    PERFORM yetki.gerekli(
        yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ '{quiznotu}'
        AND yetki.maskede(m, 2) AND yetki.maskede(m, 45) AND yetki.ogrenci(OLD.ogrno));
    RETURN NEW;
END
$$;

CREATE TRIGGER aa_yetki BEFORE UPDATE ON belvokogr.thazirlik
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.thazirlik_yaz();
REVOKE INSERT, DELETE, TRUNCATE ON belvokogr.thazirlik FROM belvok_staff;

-- The course record window's notes of a student of the clerk's departments: the web notice
-- (49) and the office's note (48).
CREATE FUNCTION yetki.ozelnot_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    m text;
    izin text[] := '{}';
BEGIN
    m := yetki.maske(2);
    IF yetki.maskede(m, 49) THEN
        izin := izin || '{not1}'::text[];
    END IF;
    IF yetki.maskede(m, 48) THEN
        izin := izin || '{not2}'::text[];
    END IF;
    IF TG_OP = 'INSERT' THEN
        PERFORM yetki.gerekli(yetki.maskede(m, 2) AND yetki.ogrenci(NEW.ogrno)
                              AND (NEW.not1 IS NULL OR 'not1' = ANY (izin))
                              AND (NEW.not2 IS NULL OR 'not2' = ANY (izin)));
    ELSE
        PERFORM yetki.gerekli(yetki.maskede(m, 2) AND yetki.ogrenci(OLD.ogrno)
                              AND yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ izin);
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE ON belvokogr.ozelnot
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.ozelnot_yaz();
REVOKE DELETE, TRUNCATE ON belvokogr.ozelnot FROM belvok_staff;

-- Zirud's prerequisite rules (23 in the course window), of the clerk's departments: saved
-- and deleted, never changed.
CREATE FUNCTION yetki.kural1_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z text;
    r belvokogr.kural1;
BEGIN
    IF TG_OP = 'UPDATE' THEN
        PERFORM yetki.red();
    END IF;
    r := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    z := yetki.maske(3);
    PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 23)
                          AND r.bolumid ~ '^[0-9]{1,9}$' AND yetki.bolum(r.bolumid::integer));
    RETURN r;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.kural1
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.kural1_yaz();

-- Zirud's course pools window (3): a new general pool of a faculty of the clerk's departments
-- (or of none, when no course was chosen), named once after its first course.
CREATE FUNCTION yetki.dershavuzu_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM yetki.gerekli(yetki.hak(3, 3) AND NEW.genel = 1
                              AND (NEW.fakno IS NULL OR yetki.fakulte(NEW.fakno)));
    ELSE
        PERFORM yetki.gerekli(yetki.hak(3, 3)
                              AND yetki.degisen(to_jsonb(OLD), to_jsonb(NEW)) <@ '{havuzadi}'
                              AND coalesce(OLD.havuzadi, '') = ''
                              AND (OLD.fakno IS NULL OR yetki.fakulte(OLD.fakno)));
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE ON belvokogr.dershavuzu
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.dershavuzu_yaz();
REVOKE DELETE, TRUNCATE ON belvokogr.dershavuzu FROM belvok_staff;

-- Zirud's committees window, opened by right 15 from the course window (3): the committees of
-- the clerk's departments and their sub-courses.
CREATE FUNCTION yetki.tkomite_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z text;
BEGIN
    z := yetki.maske(3);
    PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 15)
                          AND (TG_OP = 'INSERT' OR yetki.bolum(OLD.bolumsirano))
                          AND (TG_OP = 'DELETE' OR yetki.bolum(NEW.bolumsirano)));
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.tkomite
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.tkomite_yaz();

CREATE FUNCTION yetki.tkomitedetay_yaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    z text;
    r belvokogr.tkomitedetay;
BEGIN
    z := yetki.maske(3);
    PERFORM yetki.gerekli(yetki.maskede(z, 3) AND yetki.maskede(z, 15));
    FOREACH r IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW] WHEN 'DELETE' THEN ARRAY[OLD]
                                  ELSE ARRAY[OLD, NEW] END LOOP
        PERFORM yetki.gerekli(
            coalesce(yetki.bolum((SELECT c.bolumsirano FROM belvokogr.tkomite c
                                   WHERE c.komiteno = r.komiteno)), false)
            AND (r.bolumsirano IS NULL OR yetki.bolum(r.bolumsirano)));
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;

CREATE TRIGGER aa_yetki BEFORE INSERT OR UPDATE OR DELETE ON belvokogr.tkomitedetay
    FOR EACH ROW WHEN (yetki.denetlenir()) EXECUTE FUNCTION yetki.tkomitedetay_yaz();

-- Tables of this part that no window writes: code lists, the archive of old registrations,
-- the relative-evaluation letter bands, the honour periods and the staff lists.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON belvokogr.tderskaydi_arsiv, belvokogr.bdsharfaralik,
    belvokogr.harfdeger, belvokogr.dersdurumtip, belvokogr.universiteler, belvokogr.yonuryillar,
    perbelvok.personel, perbelvok.unvan
    FROM belvok_staff;

RESET ROLE;
