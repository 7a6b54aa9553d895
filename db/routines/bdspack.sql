-- Package BDSPack: relative evaluation of one student after a correction.
SET ROLE belvokogr;

-- Re-evaluates one student's row of a section on the statistics stored with the section (the
-- make-up ones for a row with a make-up score once the section is "11"), as GenelBDS does for
-- the whole section: T score, letter and status. The pass grade itself is kept up to date by
-- the grade trigger whenever a score is written. Runs as the owner (it writes the letter and
-- status a clerk may not type) for a clerk with the correction of relative evaluation (right
-- 57) in the course's department; only on the registration's own section.
CREATE OR REPLACE FUNCTION bdspack.ogrduzelt(p_dersno text, p_subeno numeric, p_yil numeric,
                                             p_ogrno text)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    s record;
    d record;
    k record;
    t numeric;
    h integer;
BEGIN
    IF yetki.oturum_denetlenir() THEN
        PERFORM yetki.gerekli(yetki.hak(2, 57) AND yetki.ders(p_dersno, p_yil::integer));
    END IF;
    SELECT e.* INTO s FROM belvokogr.sube e
     WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.subeno = p_subeno::integer;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Şube bulunamadı: % / % / %', p_dersno, p_yil, p_subeno;
    END IF;
    -- Held until the end, so that a move to another section waits and the row is judged on
    -- its own section's figures.
    SELECT e.* INTO k FROM belvokogr.tderskaydi e
     WHERE e.ogrno = p_ogrno AND e.dersno = p_dersno AND e.yil = p_yil::integer
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Öğrencinin bu derse kaydı bulunamadı: % / % / %', p_ogrno, p_dersno, p_yil;
    END IF;
    IF k.subeno IS DISTINCT FROM p_subeno THEN
        RAISE EXCEPTION 'Öğrenci bu şubeye kayıtlı değil: % / % / % / %', p_ogrno, p_dersno,
            p_yil, p_subeno;
    END IF;
    SELECT f.bolumsirano, f.bdsuygula INTO d FROM belvokogr.tders f
     WHERE f.dersno = p_dersno AND f.yil = p_yil::integer;
    IF substr(s.flag, 9, 2) = '11' AND k.but1 IS NOT NULL THEN
        t := genelbds.tskoru(k.gn, s.but_ao, s.but_ss);
    ELSE
        t := genelbds.tskoru(k.gn, s.gn_ao, s.gn_ss);
    END IF;
    h := genelbds.bdsharf(t, k.gn, d.bolumsirano, d.bdsuygula);
    UPDATE belvokogr.tderskaydi e
       SET t_skoru = t,
           harf = coalesce(h, e.harf),
           dersdurumkodu = coalesce(genelbds.bdsdurum(h, e.gn, d.bolumsirano), e.dersdurumkodu)
     WHERE e.rowid = k.rowid;
END
$$;

RESET ROLE;
