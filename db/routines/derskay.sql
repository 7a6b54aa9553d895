-- Package DersKay: course registration. (DersSil, deleting one, is with the course record
-- window's routines.)
SET ROLE belvokogr;

-- Registers a student in a course of a year. Refused with a message: an unknown or archived
-- student, an unknown or locked course, a taking mode other than 0-3 (0: none chosen), a
-- section the course does not have (summer-school sections, 90 and above, need no row), and a
-- registration that already exists. The new row is under way (status 1) with its grade lock
-- open. p_kayit and p_ek are passed as 1 and 0 by every caller and are not used.
-- Runs as the owner (a clerk writes no registration row himself) for a clerk of the student's
-- department who opens the course record window (right 2 of StudentDesk): a course his
-- registration form offers (right 26: an active course of the student's department, or a
-- faculty-wide one of type 13 of the student's faculty), or any summer-school course in
-- section 99.
CREATE FUNCTION derskay.derskayit(p_dersno text, p_yil numeric, p_ogrno text,
                                  p_alisbicimi numeric, p_kayit numeric, p_subeno numeric,
                                  p_ek numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    o record;
    d record;
    sb integer;
    m text;
BEGIN
    IF coalesce(p_ogrno, '') = '' THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı.';
    END IF;
    SELECT e.arsiv, e.bolumu, e.fakultesi INTO o FROM belvokogr.togrenci e WHERE e.ogrno = p_ogrno;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrenci bulunamadı: %', p_ogrno;
    END IF;
    IF o.arsiv <> 0 THEN
        RAISE EXCEPTION 'Öğrenci arşivlenmiş, ders kaydı yapılamaz: %', p_ogrno;
    END IF;
    -- The course row, and below the section's where it has one, are held until this
    -- registration commits, so that a delete or renumber of either waits and then sees it; one
    -- that committed first has taken the row away, and it is not found here. The course row is
    -- held in share mode, as a grade write holds it, so that its lock switched meanwhile is
    -- waited for and read (or, switched since an older snapshot, ends the registration).
    SELECT f.kilit, f.derstipi, f.bolumsirano, f.durumu, f.yazokulu INTO d FROM belvokogr.tders f
     WHERE f.dersno = p_dersno AND f.yil = p_yil::integer
       FOR SHARE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ders bulunamadı: % / %', p_dersno, p_yil;
    END IF;
    IF d.kilit <> 0 THEN
        RAISE EXCEPTION 'Ders kilitli, kayıt yapılamaz: % / %', p_dersno, p_yil;
    END IF;
    IF p_alisbicimi IS NULL OR p_alisbicimi NOT IN (0, 1, 2, 3) THEN
        RAISE EXCEPTION 'Ders alış biçimi 1 (İlk), 2 (Devamlı Tekrar) ya da 3 (Devamsız Tekrar) olmalıdır.';
    END IF;
    IF p_subeno IS NULL OR p_subeno < 0 OR p_subeno <> trunc(p_subeno) THEN
        RAISE EXCEPTION 'Şube numarası geçersiz: %', coalesce(p_subeno::text, '');
    END IF;
    sb := p_subeno::integer;
    PERFORM 1 FROM belvokogr.sube s
      WHERE s.dersno = p_dersno AND s.yil = p_yil::integer AND s.subeno = sb
        FOR KEY SHARE;
    IF sb < 90 AND NOT FOUND THEN
        RAISE EXCEPTION 'Şube bulunamadı: % / % / %', p_dersno, p_yil, sb;
    END IF;
    IF EXISTS (SELECT 1 FROM belvokogr.tderskaydi k
                WHERE k.ogrno = p_ogrno AND k.dersno = p_dersno AND k.yil = p_yil::integer) THEN
        RAISE EXCEPTION 'Öğrenci bu derse zaten kayıtlı: % / % / %', p_ogrno, p_dersno, p_yil;
    END IF;
    IF yetki.oturum_denetlenir() THEN
        m := yetki.maske(2);
        PERFORM yetki.gerekli(
            yetki.maskede(m, 2) AND yetki.ogrenci(p_ogrno)
            AND ((yetki.maskede(m, 26) AND d.durumu = 1
                  AND (d.bolumsirano = o.bolumu
                       OR (d.derstipi = 13 AND substr(p_dersno, 1, 2) ~ '^[0-9]{2}$'
                           AND substr(p_dersno, 1, 2)::integer = o.fakultesi)))
                 OR (d.yazokulu = 1 AND p_subeno = 99)));
    END IF;
    INSERT INTO belvokogr.tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu,
                                      kilit, derstipi)
    VALUES (p_ogrno, p_dersno, p_yil::integer, p_alisbicimi::integer, sb, 1, 0, d.derstipi);
END
$$;

RESET ROLE;
