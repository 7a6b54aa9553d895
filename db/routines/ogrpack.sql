-- Package OgrPack: grades, letters, averages, locks and name look-ups.
-- Numbers are declared numeric so that integer columns, numeric columns and untyped bind values
-- all resolve; each body casts to integer before it touches an indexed column.
SET ROLE belvokogr;

-- 1: the department grades by letters, 0: by pass grade GN.
CREATE FUNCTION ogrpack.notharf(p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT z.notharf FROM belvokogr.zirud z
                      WHERE z.bolumsirano = p_bolumsirano::integer), 0)
$$;

-- The department's letter-grade type (belvokogr.harfdeger.harftip).
CREATE FUNCTION ogrpack.harftip(p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT z.hrftip FROM belvokogr.zirud z
                      WHERE z.bolumsirano = p_bolumsirano::integer), 0)
$$;

-- Letter text of a letter code; NULL for a code the type does not know.
CREATE FUNCTION ogrpack.harflendir(p_harf numeric, p_tip numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT h.harf FROM belvokogr.harfdeger h
     WHERE h.harftip = p_tip::integer AND h.no = p_harf::integer
$$;

-- 1 when a registration goes on documents: it has a result (any status but 1 "Ders Okunuyor",
-- the course under way). The fourth argument is passed as 0 by every caller and is not used.
CREATE FUNCTION ogrpack.transharf(p_harf numeric, p_gn numeric, p_bolumsirano numeric,
                                  p_d numeric, p_durum numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_durum IS NOT NULL AND p_durum <> 1 THEN 1 ELSE 0 END
$$;

-- Statuses whose grade counts in averages and credit totals: passed and failed (2, 3), passed
-- abroad or under an identical code (11, 12), absent from the exam (14) and the summer school's
-- (17, 18). Not counted: under way (1), exempt (4, 9), courses without credit (5), repeats in
-- progress (6, 7), excused (8), grades superseded by a retake (10, 16) and the rest.
CREATE FUNCTION ogrpack.sayilirdurum(p_durum numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT p_durum IN (2, 3, 11, 12, 14, 17, 18)
$$;

-- Registrations counted in a student's averages over the span (d1, d2): d1 = 0 is the whole
-- study, where only the latest year of each course counts; otherwise year d1 and term parity
-- d2 of donembul (1 autumn and whole-year courses, 0 spring). Counted: the statuses of
-- sayilirdurum. krd is the local credit, katsayi the
-- letter's 4-point value under the student's letter-grade type.
-- One pass over the student's rows: the term is read from the joined course row (as donembul
-- reads it), and each span is its own branch, so a cached plan runs only the branch it needs.
-- A term parity of -1 (a whole-year course's own remainder, as Dized passes it) reads as autumn.
CREATE FUNCTION ogrpack.ortalamasatirlari(p_ogrno text, p_d1 numeric, p_d2 numeric)
RETURNS TABLE (dersno varchar, yil integer, krd numeric, ects numeric, gn numeric, katsayi numeric)
LANGUAGE sql STABLE AS $$
    SELECT s.dersno, s.yil, s.krd, s.ects, s.gn, h.katsayi
      FROM (SELECT w.* FROM (SELECT DISTINCT ON (e.dersno) e.dersno, e.yil, e.gn, e.harf,
                                    f.pratik * 0.5 + f.teorik AS krd, f.ects
                               FROM belvokogr.tderskaydi e
                               JOIN belvokogr.tders f ON f.dersno = e.dersno AND f.yil = e.yil
                              WHERE e.ogrno = p_ogrno AND ogrpack.sayilirdurum(e.dersdurumkodu)
                              ORDER BY e.dersno, e.yil DESC) w
             WHERE p_d1 = 0
            UNION ALL
            SELECT e.dersno, e.yil, e.gn, e.harf, f.pratik * 0.5 + f.teorik, f.ects
              FROM belvokogr.tderskaydi e
              JOIN belvokogr.tders f ON f.dersno = e.dersno AND f.yil = e.yil
             WHERE p_d1 <> 0 AND e.ogrno = p_ogrno AND e.yil = p_d1::integer
               AND ogrpack.sayilirdurum(e.dersdurumkodu)
               AND abs(mod(CASE WHEN f.yildonem = 1 THEN -1 WHEN e.subeno >= 90 THEN 2
                                ELSE coalesce(f.donem, 0) END, 2)) = abs(mod(p_d2::integer, 2))) s
      LEFT JOIN belvokogr.harfdeger h
        ON h.harftip = coalesce((SELECT z.hrftip FROM belvokogr.togrenci o
                                   JOIN belvokogr.zirud z ON z.bolumsirano = o.bolumu
                                  WHERE o.ogrno = p_ogrno), 0)
       AND h.no = s.harf
$$;

-- Every figure of a span in one pass over its rows. The averages below are read from it, so a
-- document that needs several figures of a span can ask once. PL/pgSQL so that its statement
-- is planned once per session (a SQL function with an aggregate is re-planned on every call);
-- the generic plan is forced, since its one-time filters already pick the span's branch.
--   ort      4-point average: sum(credit x letter value) / sum(credit) over rows with a value
--   ort1     100-point average: sum(credit x GN) / sum(credit) over rows with a GN
--            (not rounded here: the course documents read them through this function and
--            round them to the decimals their captions print, "##0.00" or "##0.000")
--   ort2     weighted total: sum(credit x letter value)
--   ortects, ort2ects  the same two on ECTS credits
--   krd, krdects       credit totals of the counted rows
CREATE FUNCTION ogrpack.ortalamalar(p_ogrno text, p_d1 numeric, p_d2 numeric,
    OUT ort numeric, OUT ort1 numeric, OUT ort2 numeric, OUT ortects numeric,
    OUT ort2ects numeric, OUT krd numeric, OUT krdects numeric)
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    SELECT coalesce(sum(r.krd * r.katsayi) FILTER (WHERE r.katsayi IS NOT NULL)
                    / nullif(sum(r.krd) FILTER (WHERE r.katsayi IS NOT NULL), 0), 0),
           coalesce(sum(r.krd * r.gn) FILTER (WHERE r.gn IS NOT NULL)
                    / nullif(sum(r.krd) FILTER (WHERE r.gn IS NOT NULL), 0), 0),
           coalesce(round(sum(r.krd * r.katsayi) FILTER (WHERE r.katsayi IS NOT NULL), 2), 0),
           coalesce(sum(r.ects * r.katsayi) FILTER (WHERE r.katsayi IS NOT NULL)
                    / nullif(sum(r.ects) FILTER (WHERE r.katsayi IS NOT NULL), 0), 0),
           coalesce(round(sum(r.ects * r.katsayi) FILTER (WHERE r.katsayi IS NOT NULL), 2), 0),
           coalesce(sum(r.krd), 0),
           coalesce(sum(r.ects), 0)
      INTO ort, ort1, ort2, ortects, ort2ects, krd, krdects
      FROM ogrpack.ortalamasatirlari(p_ogrno, p_d1, p_d2) r;
END
$$;

-- The averages as programs show them as they come (diploma lists, the diploma supplement, the
-- honour certificate's stored average): two decimals.
CREATE FUNCTION ogrpack.donemortalama(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT round((ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).ort, 2) $$;

CREATE FUNCTION ogrpack.donemortnot(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT round((ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).ort1, 2) $$;

CREATE FUNCTION ogrpack.agirnot(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).ort2 $$;

CREATE FUNCTION ogrpack.kreditoplam(p_ogrno text, p_d1 numeric, p_d2 numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (ogrpack.ortalamalar(p_ogrno, p_d1, p_d2)).krd $$;

-- Class year as recorded on the student row.
CREATE FUNCTION ogrpack.sinifbul(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT e.sinif FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno
$$;

-- Faculty name of a student; for a number without a row, of the faculty code in characters 3-4.
CREATE FUNCTION ogrpack.fakultebul(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT f.fakadi FROM belvokogr.fakulte f
     WHERE f.fakno = coalesce(
               (SELECT e.fakultesi FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno),
               CASE WHEN substr(p_ogrno, 3, 2) ~ '^[0-9]{2}$' THEN substr(p_ogrno, 3, 2)::integer END)
$$;

-- Department name of a student; for a number without a row, of characters 3-4 and 5-6.
CREATE FUNCTION ogrpack.bolumbul(p_ogrno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT z.bolumadi FROM belvokogr.togrenci e
           JOIN belvokogr.zirud z ON z.bolumsirano = e.bolumu WHERE e.ogrno = p_ogrno),
        (SELECT z.bolumadi FROM belvokogr.zirud z
          WHERE NOT EXISTS (SELECT 1 FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno)
            AND substr(p_ogrno, 3, 4) ~ '^[0-9]{4}$'
            AND z.fakno = substr(p_ogrno, 3, 2)::integer
            AND z.bolumno = substr(p_ogrno, 5, 2)::integer))
$$;

CREATE FUNCTION ogrpack.ilbul(p_ilkod numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT i.iladi FROM belvokogr.til i WHERE i.ilkod = p_ilkod::integer
$$;

CREATE FUNCTION ogrpack.ilcebul(p_ilkod numeric, p_ilcekod numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT i.ilceadi FROM belvokogr.tilce i
     WHERE i.ilkod = p_ilkod::integer AND i.ilcekod = p_ilcekod::integer
$$;

-- Text of a student status (TOgrenci.DSTAT).
CREATE FUNCTION ogrpack.durumbul(p_dstat numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT d.dadi FROM belvokogr.tdurum d WHERE d.dstat = p_dstat::integer
$$;

-- -1 no such student; -2 archived; -55 archived graduate (DSTAT 2) not registered in the
-- graduates' information system; otherwise the letter-grade type of the student's department.
CREATE FUNCTION ogrpack.ogrencivarmi(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT CASE WHEN e.arsiv <> 1 THEN coalesce(z.hrftip, 0)
                     WHEN e.dstat = 2 AND NOT EXISTS
                          (SELECT 1 FROM belvokogr.mezunsistemi m WHERE m.ogrno = e.ogrno) THEN -55
                     ELSE -2 END
           FROM belvokogr.togrenci e
           LEFT JOIN belvokogr.zirud z ON z.bolumsirano = e.bolumu
          WHERE e.ogrno = p_ogrno),
        -1)
$$;

CREATE FUNCTION ogrpack.kilitdegeri(p_k numeric) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF p_k IS NULL OR p_k NOT IN (0, 1) THEN
        RAISE EXCEPTION 'Kilit değeri 1 (kilitle) ya da 0 (aç) olmalıdır.';
    END IF;
    RETURN p_k::integer;
END
$$;

-- Course lock (TDers.KILIT): k 1 closes, 0 opens.
CREATE FUNCTION ogrpack.derskilidi(p_dersno text, p_yil numeric, p_k numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE belvokogr.tders SET kilit = ogrpack.kilitdegeri(p_k)
     WHERE dersno = p_dersno AND yil = p_yil::integer;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ders bulunamadı: % / %', p_dersno, p_yil;
    END IF;
END
$$;

-- Section lock (Sube.KILIT).
CREATE FUNCTION ogrpack.subekilidi(p_dersno text, p_yil numeric, p_subeno numeric, p_k numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    UPDATE belvokogr.sube SET kilit = ogrpack.kilitdegeri(p_k)
     WHERE dersno = p_dersno AND yil = p_yil::integer AND subeno = p_subeno::integer;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Şube bulunamadı: % / % / %', p_dersno, p_yil, p_subeno;
    END IF;
END
$$;

-- Grade lock of one registration (TDersKaydi.KILIT).
CREATE FUNCTION ogrpack.notkilidi(p_dersno text, p_yil numeric, p_ogrno text, p_k numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    UPDATE belvokogr.tderskaydi SET kilit = ogrpack.kilitdegeri(p_k)
     WHERE dersno = p_dersno AND yil = p_yil::integer AND ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrencinin bu derse kaydı bulunamadı: % / % / %', p_ogrno, p_dersno, p_yil;
    END IF;
END
$$;

-- 1 when the section is locked; 0 when open or unknown.
CREATE FUNCTION ogrpack.subekilitdurumu(p_dersno text, p_yil numeric, p_subeno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT s.kilit FROM belvokogr.sube s
                      WHERE s.dersno = p_dersno AND s.yil = p_yil::integer
                        AND s.subeno = p_subeno::integer), 0)
$$;

-- Derived grade columns. When a midterm, final or make-up score changes: VZORT and FNORT are
-- the means of the given midterms and finals; with a final (or make-up, which replaces it)
-- GN = midterm mean x VIZEKATKISI% + final x the rest, rounded; then HARF from the student's
-- letter type (letter departments) and DERSDURUMKODU 2 passed / 3 failed (letter value >= 1,
-- or GN >= the department's BARAJ). Rows whose scores did not change keep what was written; a
-- course without a final or make-up yet keeps its status (1, under way, from registration).
CREATE FUNCTION ogrpack.notlarihesapla() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    vz numeric;
    fn numeric;
    son numeric;
    katki numeric;
    z record;
    h record;
BEGIN
    IF TG_OP = 'UPDATE' AND
       (NEW.vize1, NEW.vize2, NEW.vize3, NEW.vize4, NEW.final1, NEW.final2, NEW.but1)
       IS NOT DISTINCT FROM
       (OLD.vize1, OLD.vize2, OLD.vize3, OLD.vize4, OLD.final1, OLD.final2, OLD.but1) THEN
        RETURN NEW;
    END IF;
    SELECT avg(v) INTO vz FROM unnest(ARRAY[NEW.vize1, NEW.vize2, NEW.vize3, NEW.vize4]) v;
    SELECT avg(v) INTO fn FROM unnest(ARRAY[NEW.final1, NEW.final2]) v;
    NEW.vzort := round(vz, 2);
    NEW.fnort := round(fn, 2);
    son := coalesce(NEW.but1, fn);
    IF son IS NULL THEN
        RETURN NEW;
    END IF;
    SELECT s.vizekatkisi INTO katki FROM belvokogr.sube s
     WHERE s.dersno = NEW.dersno AND s.yil = NEW.yil AND s.subeno = NEW.subeno;
    katki := coalesce(katki, 40);
    NEW.gn := round(coalesce(vz, son) * katki / 100 + son * (100 - katki) / 100);
    SELECT zz.notharf, zz.hrftip, zz.baraj INTO z
      FROM belvokogr.togrenci e JOIN belvokogr.zirud zz ON zz.bolumsirano = e.bolumu
     WHERE e.ogrno = NEW.ogrno;
    IF coalesce(z.notharf, 0) = 1 THEN
        SELECT d.no, d.katsayi INTO h FROM belvokogr.harfdeger d
         WHERE d.harftip = z.hrftip AND NEW.gn BETWEEN d.altsinir AND d.ustsinir
         ORDER BY d.no LIMIT 1;
        NEW.harf := h.no;
        NEW.dersdurumkodu := CASE WHEN h.katsayi >= 1 THEN 2 ELSE 3 END;
    ELSE
        NEW.dersdurumkodu := CASE WHEN NEW.gn >= coalesce(z.baraj, 60) THEN 2 ELSE 3 END;
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER tderskaydi_notlar BEFORE INSERT OR UPDATE ON belvokogr.tderskaydi
    FOR EACH ROW EXECUTE FUNCTION ogrpack.notlarihesapla();

RESET ROLE;
