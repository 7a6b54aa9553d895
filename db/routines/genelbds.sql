-- Package GenelBDS: relative evaluation (BDS) of a course section.
--
-- Characters 9-10 of Sube.FLAG tell how far a section has gone: "00" scores up to the final
-- are in, "01" the final pass is evaluated and the make-up exam may be entered, "11" the
-- make-up pass is evaluated too. Characters 1-8 belong to others and are kept.
--
-- A pass over a group of grade rows: GN_AO and GN_SS (or BUT_AO and BUT_SS) are the mean and
-- the sample standard deviation of the group's pass grades GN, kept with two decimals; each
-- row's T score is 50 + 10 (GN - mean) / deviation with two decimals (50 when the deviation is
-- undefined or 0); its letter is the band of belvokogr.bdsharfaralik the T score reaches, or
-- the absolute letter of GN when the course takes no relative evaluation (TDers.BDSUYGULA 0);
-- its status 2 passed when the letter's value is 1 or more (GN >= BARAJ in departments without
-- letters), else 3 failed. Letters follow the course department's letter type.
SET ROLE belvokogr;

CREATE OR REPLACE FUNCTION genelbds.tskoru(p_gn numeric, p_ao numeric, p_ss numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_gn IS NULL THEN NULL
                WHEN p_ao IS NULL OR p_ss IS NULL OR p_ss <= 0 THEN 50
                ELSE round(50 + 10 * (p_gn - p_ao) / p_ss, 2) END
$$;

-- Letter code of a row; NULL in departments without letters or without a pass grade.
CREATE OR REPLACE FUNCTION genelbds.bdsharf(p_tskoru numeric, p_gn numeric, p_bolumsirano integer,
                                            p_bdsuygula integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(z.notharf, 0) <> 1 OR p_gn IS NULL THEN NULL
                WHEN coalesce(p_bdsuygula, 1) = 0 THEN
                    (SELECT d.no FROM belvokogr.harfdeger d
                      WHERE d.harftip = z.hrftip AND round(p_gn) BETWEEN d.altsinir AND d.ustsinir
                      ORDER BY d.no LIMIT 1)
                ELSE
                    (SELECT a.harf FROM belvokogr.bdsharfaralik a
                      WHERE a.harftip = z.hrftip AND a.tskoru <= coalesce(p_tskoru, 50)
                      ORDER BY a.tskoru DESC LIMIT 1) END
      FROM (SELECT 1) one
      LEFT JOIN belvokogr.zirud z ON z.bolumsirano = p_bolumsirano
$$;

-- Course status of a row: 2 passed, 3 failed; NULL without a pass grade.
CREATE OR REPLACE FUNCTION genelbds.bdsdurum(p_harf integer, p_gn numeric, p_bolumsirano integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_gn IS NULL THEN NULL
                WHEN coalesce(z.notharf, 0) = 1 THEN
                    CASE WHEN (SELECT d.katsayi FROM belvokogr.harfdeger d
                                WHERE d.harftip = z.hrftip AND d.no = p_harf) >= 1 THEN 2 ELSE 3 END
                WHEN p_gn >= coalesce(z.baraj, 60) THEN 2
                ELSE 3 END
      FROM (SELECT 1) one
      LEFT JOIN belvokogr.zirud z ON z.bolumsirano = p_bolumsirano
$$;

-- Evaluates one group of the section's rows against the given statistics: rows with a final
-- (p_butunleme false) or rows with a make-up score (true).
CREATE OR REPLACE FUNCTION genelbds.grupdegerlendir(p_dersno text, p_subeno integer, p_yil integer,
                                                    p_butunleme boolean, p_ao numeric, p_ss numeric,
                                                    p_bolumsirano integer, p_bdsuygula integer)
RETURNS void LANGUAGE sql AS $$
    UPDATE belvokogr.tderskaydi k
       SET t_skoru = v.t,
           harf = coalesce(v.h, k.harf),
           dersdurumkodu = coalesce(genelbds.bdsdurum(v.h, k.gn, p_bolumsirano), k.dersdurumkodu)
      FROM (SELECT e.rowid, t.t, genelbds.bdsharf(t.t, e.gn, p_bolumsirano, p_bdsuygula) h
              FROM belvokogr.tderskaydi e
              CROSS JOIN LATERAL (SELECT genelbds.tskoru(e.gn, p_ao, p_ss) t) t
             WHERE e.dersno = p_dersno AND e.yil = p_yil AND e.subeno = p_subeno
               AND e.gn IS NOT NULL
               AND CASE WHEN p_butunleme THEN e.but1 IS NOT NULL ELSE e.final1 IS NOT NULL END) v
     WHERE k.rowid = v.rowid
$$;

-- "00": the final pass, then "01"; "01" or "11": the make-up pass, then "11"; any other state
-- is refused and nothing changes. Runs as the owner for a clerk with relative evaluation per
-- section (right 60), in any department, while the course and the section are open.
CREATE OR REPLACE FUNCTION genelbds.bdsuygula(p_dersno text, p_subeno numeric, p_yil numeric)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    s record;
    d record;
    ders_var boolean;
    durum text;
    bu boolean;
    ao numeric;
    ss numeric;
BEGIN
    -- In the order a grade write takes them: the course (its lock held and read as it stands),
    -- the section's registrations, the section. A write under way on one of the section's
    -- rows is waited for before the section is taken, and none starts until this ends.
    SELECT f.bolumsirano, f.bdsuygula, f.kilit INTO d FROM belvokogr.tders f
     WHERE f.dersno = p_dersno AND f.yil = p_yil::integer
       FOR SHARE;
    ders_var := FOUND;
    IF yetki.oturum_denetlenir() THEN
        -- An unknown course is refused as a missing right; a closed lock by its name.
        PERFORM yetki.gerekli(yetki.hak(2, 60) AND ders_var);
    END IF;
    PERFORM 1 FROM belvokogr.tderskaydi e
      WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.subeno = p_subeno::integer
      ORDER BY e.rowid
        FOR NO KEY UPDATE;
    SELECT e.* INTO s FROM belvokogr.sube e
     WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.subeno = p_subeno::integer
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Şube bulunamadı: % / % / %', p_dersno, p_yil, p_subeno;
    END IF;
    IF yetki.oturum_denetlenir() THEN
        PERFORM yetki.gerekli(d.kilit = 0,
            format('Ders kilitli, not değiştirilemez: %s / %s', s.dersno, s.yil));
        PERFORM yetki.gerekli(s.kilit = 0,
            format('Şube kilitli, not değiştirilemez: %s / %s / %s', s.dersno, s.yil, s.subeno));
    END IF;
    durum := substr(s.flag, 9, 2);
    IF durum = '00' THEN
        bu := false;
    ELSIF durum IN ('01', '11') THEN
        bu := true;
    ELSE
        RAISE EXCEPTION 'Şubenin bağıl değerlendirme durumu uygun değil: "%"', rtrim(s.flag);
    END IF;
    SELECT round(avg(e.gn), 2), round(stddev_samp(e.gn), 2) INTO ao, ss
      FROM belvokogr.tderskaydi e
     WHERE e.dersno = s.dersno AND e.yil = s.yil AND e.subeno = s.subeno AND e.gn IS NOT NULL
       AND CASE WHEN bu THEN e.but1 IS NOT NULL ELSE e.final1 IS NOT NULL END;
    PERFORM genelbds.grupdegerlendir(s.dersno, s.subeno, s.yil, bu, ao, ss, d.bolumsirano, d.bdsuygula);
    IF bu THEN
        UPDATE belvokogr.sube e SET but_ao = coalesce(ao, -1), but_ss = coalesce(ss, -1),
               flag = substr(s.flag, 1, 8) || '11'
         WHERE e.rowid = s.rowid;
    ELSE
        UPDATE belvokogr.sube e SET gn_ao = coalesce(ao, -1), gn_ss = coalesce(ss, -1),
               flag = substr(s.flag, 1, 8) || '01'
         WHERE e.rowid = s.rowid;
    END IF;
END
$$;

RESET ROLE;
