-- Contracts of the stored routines on the test fixture (db/test/README.md). Each DO block is
-- one check and raises on the first wrong result. Run as the staff group, so the grants are
-- checked too.
SET ROLE belvok_staff;

-- Department grading: letters or pass grade, letter type, letter texts, document rows.
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('notharf 101', ogrpack.notharf(101)::text, '1'),
        ('notharf 102', ogrpack.notharf(102)::text, '0'),
        ('notharf unknown', ogrpack.notharf(999)::text, '0'),
        ('harftip 101', ogrpack.harftip(101)::text, '1'),
        ('harftip 102', ogrpack.harftip(102)::text, '0'),
        ('harflendir 2/1', ogrpack.harflendir(2, 1), 'BA'),
        ('harflendir 9/1', ogrpack.harflendir(9, 1), 'FF'),
        ('harflendir 8/0', ogrpack.harflendir(8, 0), 'F3'),
        ('harflendir 14/0', ogrpack.harflendir(14, 0), 'K'),
        ('harflendir unknown', ogrpack.harflendir(99, 1), NULL),
        ('harflendir null', ogrpack.harflendir(NULL, 1), NULL),
        ('transharf passed', ogrpack.transharf(2, 87, 101, 0, 2)::text, '1'),
        ('transharf failed', ogrpack.transharf(9, 35, 101, 0, 3)::text, '1'),
        ('transharf exempt', ogrpack.transharf(12, NULL, 101, 0, 4)::text, '1'),
        ('transharf summer failed', ogrpack.transharf(9, 20, 101, 0, 18)::text, '1'),
        ('transharf under way', ogrpack.transharf(NULL, NULL, 101, 0, 1)::text, '0'),
        ('transharf no status', ogrpack.transharf(NULL, NULL, 101, 0, NULL)::text, '0')
    ) v(name, got, want) LOOP
        IF c.got IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION '%: got %, want %', c.name, c.got, c.want;
        END IF;
    END LOOP;
END
$$;

-- Student lookup, university, class and names.
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('ogrencivarmi letters', ogrpack.ogrencivarmi('2003010001')::text, '1'),
        ('ogrencivarmi pass grade', ogrpack.ogrencivarmi('2003020001')::text, '0'),
        ('ogrencivarmi none', ogrpack.ogrencivarmi('2003019999')::text, '-1'),
        ('ogrencivarmi archived', ogrpack.ogrencivarmi('2003010003')::text, '-2'),
        ('ogrencivarmi archived, not in graduates', ogrpack.ogrencivarmi('1903010004')::text, '-55'),
        ('unisor zarem', belvokogr.unisor('2112010001')::text, '1'),
        ('unisor belvok', belvokogr.unisor('2003010001')::text, '0'),
        ('unisor 35 without row', belvokogr.unisor('2435010001')::text, '1'),
        ('unisor 50 without row', belvokogr.unisor('2450010001')::text, '1'),
        ('sinifbul', ogrpack.sinifbul('2003010001')::text, '3'),
        ('sinifbul none', ogrpack.sinifbul('2003019999')::text, NULL),
        ('fakultebul', ogrpack.fakultebul('2112010001'), 'Zarem Mühendislik Fakültesi'),
        ('fakultebul without row', ogrpack.fakultebul('2403019999'), 'Mühendislik Fakültesi'),
        ('bolumbul', ogrpack.bolumbul('2003020001'), 'İnşaat Mühendisliği'),
        ('bolumbul without row', ogrpack.bolumbul('2403029999'), 'İnşaat Mühendisliği'),
        ('bolumbul nonsense', ogrpack.bolumbul('x'), NULL),
        ('ilbul', ogrpack.ilbul(6), 'ANKARA'),
        ('ilcebul', ogrpack.ilcebul(6, 1), 'ÇANKAYA'),
        ('ilcebul other province', ogrpack.ilcebul(34, 1), 'KADIKÖY'),
        ('ilbul unknown', ogrpack.ilbul(99), NULL),
        ('durumbul', ogrpack.durumbul(2), 'Mezun'),
        ('durumbul -5', ogrpack.durumbul(-5), 'Öğrencilik Hakkını Kaybetti'),
        ('userogrencikontrol own', userpack.userogrencikontrol(101, 2)::text, '1'),
        ('userogrencikontrol other', userpack.userogrencikontrol(102, 2)::text, '0'),
        ('userogrencikontrol admin', userpack.userogrencikontrol(121, 1)::text, '1'),
        ('userogrencikontrol unknown user', userpack.userogrencikontrol(101, 99)::text, '0')
    ) v(name, got, want) LOOP
        IF c.got IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION '%: got %, want %', c.name, c.got, c.want;
        END IF;
    END LOOP;
END
$$;

-- Terms of sections and the averages over a span: (0, 14) the whole study with the latest
-- attempt of each course, (year, 1) autumn with whole-year courses, (year, 0) spring.
DO $$
DECLARE
    c record;
    got text;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('0301101', 2024, 1, '1'), ('0301102', 2024, 1, '2'), ('0301102', 2024, 91, '2'),
        ('0301201', 2024, 1, '3'), ('0301100', 2024, 1, '-1'), ('0309999', 2024, 1, NULL)
    ) v(dersno, yil, subeno, want) LOOP
        got := belvokogr.donembul(c.dersno, c.yil, c.subeno)::text;
        IF got IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION 'donembul(%, %, %): got %, want %', c.dersno, c.yil, c.subeno, got, c.want;
        END IF;
    END LOOP;
    FOR c IN SELECT * FROM (VALUES
        ('2003010001', 0, 14, 3.15, 80.46, 41.00, 13.0),
        ('2003010001', 2024, 1, 3.20, 81.20, 32.00, 10.0),
        ('2003010001', 2024, 0, 3.00, 78.00, 9.00, 3.0),
        ('2003010001', 2023, 1, 0.00, 35.00, 0.00, 4.0),
        ('2003010001', 2022, 1, 0, 0, 0, 0),
        ('2003020001', 0, 14, 0, 63.50, 0, 6.0),
        ('2112010001', 0, 14, 4.00, 91.00, 12.00, 3.0),
        ('2103010002', 0, 14, 0.50, 45.00, 2.00, 4.0),
        ('2003019999', 0, 14, 0, 0, 0, 0)
    ) v(ogrno, d1, d2, ort, ortnot, agir, kredi) LOOP
        IF (ogrpack.donemortalama(c.ogrno, c.d1, c.d2), ogrpack.donemortnot(c.ogrno, c.d1, c.d2),
            ogrpack.agirnot(c.ogrno, c.d1, c.d2), ogrpack.kreditoplam(c.ogrno, c.d1, c.d2))
           IS DISTINCT FROM (c.ort::numeric, c.ortnot::numeric, c.agir::numeric, c.kredi::numeric) THEN
            RAISE EXCEPTION 'averages of % over (%, %): got % % % %, want % % % %', c.ogrno, c.d1, c.d2,
                ogrpack.donemortalama(c.ogrno, c.d1, c.d2), ogrpack.donemortnot(c.ogrno, c.d1, c.d2),
                ogrpack.agirnot(c.ogrno, c.d1, c.d2), ogrpack.kreditoplam(c.ogrno, c.d1, c.d2),
                c.ort, c.ortnot, c.agir, c.kredi;
        END IF;
    END LOOP;
END
$$;

-- The documents read the averages unrounded (the grade-status document prints three decimals).
DO $$
BEGIN
    IF (SELECT (round(a.ort, 4), round(a.ort1, 4))::text FROM ogrpack.ortalamalar('2003010001', 0, 14) a)
       IS DISTINCT FROM '(3.1538,80.4615)' THEN
        RAISE EXCEPTION 'ortalamalar lost precision: %',
            (SELECT (a.ort, a.ort1)::text FROM ogrpack.ortalamalar('2003010001', 0, 14) a);
    END IF;
END
$$;

-- The course documents' footers read every span at once: the same figures as one span at a time.
DO $$
DECLARE
    c record;
    n integer := 0;
BEGIN
    FOR c IN SELECT o.ogrno, t.d1, t.d2,
                    (t.ort, t.ort1, t.ort2, t.ortects, t.ort2ects, t.krd, t.krdects)::text AS together,
                    (a.ort, a.ort1, a.ort2, a.ortects, a.ort2ects, a.krd, a.krdects)::text AS alone
               FROM belvokogr.togrenci o
              CROSS JOIN LATERAL ogrpack.ortalamalartumu(o.ogrno) t
              CROSS JOIN LATERAL ogrpack.ortalamalar(o.ogrno, t.d1, t.d2) a LOOP
        n := n + 1;
        IF c.together IS DISTINCT FROM c.alone THEN
            RAISE EXCEPTION 'ortalamalartumu(%) over (%, %): % , ortalamalar: %', c.ogrno, c.d1,
                c.d2, c.together, c.alone;
        END IF;
    END LOOP;
    IF n < 10 THEN
        RAISE EXCEPTION 'ortalamalartumu listed % spans', n;
    END IF;
END
$$;

-- Locks and scores are written as a clerk may write them: by the administrator of the test
-- accounts, who holds every right of StudentDesk and the departments 101, 102 and 121.
SET SESSION AUTHORIZATION tyonetici;

-- Lock switches: 1 closes, 0 opens; each lock lives on its own row.
DO $$
BEGIN
    PERFORM ogrpack.derskilidi('0301101', 2024, 1);
    PERFORM ogrpack.subekilidi('0301101', 2024, 1, 1);
    PERFORM ogrpack.notkilidi('0301101', 2024, '2003010001', 1);
    IF (SELECT kilit FROM belvokogr.tders WHERE dersno = '0301101' AND yil = 2024) <> 1
       OR (SELECT kilit FROM belvokogr.tders WHERE dersno = '0301101' AND yil = 2023) <> 1
       OR ogrpack.subekilitdurumu('0301101', 2024, 1) <> 1
       OR ogrpack.subekilitdurumu('0301101', 2024, 2) <> 1
       OR (SELECT kilit FROM belvokogr.tderskaydi
            WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2024) <> 1
       OR (SELECT kilit FROM belvokogr.tderskaydi
            WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024) <> 0 THEN
        RAISE EXCEPTION 'closing the locks of 0301101/2024 changed the wrong rows';
    END IF;
    PERFORM ogrpack.derskilidi('0301201', 2024, 0);
    PERFORM ogrpack.subekilidi('0301101', 2024, 2, 0);
    PERFORM ogrpack.notkilidi('0301101', 2023, '2003010001', 0);
    IF (SELECT kilit FROM belvokogr.tders WHERE dersno = '0301201' AND yil = 2024) <> 0
       OR ogrpack.subekilitdurumu('0301101', 2024, 2) <> 0
       OR (SELECT kilit FROM belvokogr.tderskaydi
            WHERE ogrno = '2003010001' AND dersno = '0301101' AND yil = 2023) <> 0 THEN
        RAISE EXCEPTION 'opening locks did not open them';
    END IF;
    IF ogrpack.subekilitdurumu('0301101', 2024, 7) <> 0 THEN
        RAISE EXCEPTION 'an unknown section reads as locked';
    END IF;
END
$$;

-- Bad lock calls are refused with a message and change nothing.
DO $$
DECLARE
    c record;
    msg text;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('SELECT ogrpack.derskilidi(''0301102'', 2024, 2)', 'Kilit değeri 1 (kilitle) ya da 0 (aç) olmalıdır.'),
        ('SELECT ogrpack.notkilidi(''0301101'', 2024, ''2003010001'', NULL)', 'Kilit değeri 1 (kilitle) ya da 0 (aç) olmalıdır.'),
        ('SELECT ogrpack.derskilidi(''0309999'', 2024, 1)', 'Ders bulunamadı: 0309999 / 2024'),
        ('SELECT ogrpack.subekilidi(''0301101'', 2024, 5, 1)', 'Şube bulunamadı: 0301101 / 2024 / 5'),
        ('SELECT ogrpack.notkilidi(''0301102'', 2024, ''2003020001'', 1)',
         'Öğrencinin bu derse kaydı bulunamadı: 2003020001 / 0301102 / 2024')
    ) v(stmt, want) LOOP
        msg := NULL;
        BEGIN
            EXECUTE c.stmt;
        EXCEPTION WHEN raise_exception THEN
            msg := SQLERRM;
        END;
        IF msg IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION '%: got message %, want %', c.stmt, msg, c.want;
        END IF;
    END LOOP;
    IF (SELECT kilit FROM belvokogr.tders WHERE dersno = '0301102' AND yil = 2024) <> 0 THEN
        RAISE EXCEPTION 'a refused lock call changed the course lock';
    END IF;
END
$$;

-- The database derives averages, pass grade, letter and status when scores change, and keeps
-- what was written when they do not.
DO $$
DECLARE
    r record;
BEGIN
    -- The course the lock checks left closed.
    PERFORM ogrpack.derskilidi('0301101', 2024, 0);
    UPDATE belvokogr.tderskaydi SET vize1 = 70, vize2 = 80, final1 = 90
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    SELECT * INTO r FROM belvokogr.tderskaydi
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    IF (r.vzort, r.fnort, r.gn, r.harf, r.dersdurumkodu) IS DISTINCT FROM (75.00, 90.00, 84, 2, 2) THEN
        RAISE EXCEPTION 'scores 70, 80 / 90 gave % % % % %', r.vzort, r.fnort, r.gn, r.harf, r.dersdurumkodu;
    END IF;
    UPDATE belvokogr.tderskaydi SET but1 = 20
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    SELECT * INTO r FROM belvokogr.tderskaydi
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    IF (r.gn, r.harf, r.dersdurumkodu) IS DISTINCT FROM (42, 8, 3) THEN
        RAISE EXCEPTION 'make-up 20 gave % % %', r.gn, r.harf, r.dersdurumkodu;
    END IF;
    UPDATE belvokogr.tderskaydi SET harf = 10, gn = 99
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    SELECT * INTO r FROM belvokogr.tderskaydi
     WHERE ogrno = '2103010002' AND dersno = '0301101' AND yil = 2024;
    IF (r.gn, r.harf) IS DISTINCT FROM (99, 10) THEN
        RAISE EXCEPTION 'a written letter was recomputed: % %', r.gn, r.harf;
    END IF;
    -- Pass-grade department: status from the department's BARAJ, no letter.
    UPDATE belvokogr.tderskaydi SET vize1 = 50, final1 = 65
     WHERE ogrno = '2003020001' AND dersno = '0302101' AND yil = 2024;
    SELECT * INTO r FROM belvokogr.tderskaydi
     WHERE ogrno = '2003020001' AND dersno = '0302101' AND yil = 2024;
    IF (r.gn, r.harf, r.dersdurumkodu) IS DISTINCT FROM (59, NULL::integer, 3) THEN
        RAISE EXCEPTION 'pass-grade scores 50 / 65 gave % % %', r.gn, r.harf, r.dersdurumkodu;
    END IF;
END
$$;

RESET SESSION AUTHORIZATION;
SET ROLE belvok_staff;

-- StudentDesk's registered catalogue gives its registered mask (rights encoding of the shell).
DO $$
DECLARE
    bits text;
    mask text := '';
    k integer;
BEGIN
    SELECT string_agg(CASE WHEN s.hakstr IS NOT NULL AND s.hakstr <> '' AND left(s.hakstr, 1) <> '-'
                           THEN '1' ELSE '0' END, '' ORDER BY g.i DESC)
      INTO bits
      FROM generate_series(0, 63) g(i)
      LEFT JOIN belvokogr.hakstr s ON s.programid = 2 AND s.sirano = g.i;
    FOR k IN 0..15 LOOP
        mask := mask || upper(to_hex(substr(bits, 4 * k + 1, 4)::bit(4)::integer));
    END LOOP;
    IF mask IS DISTINCT FROM (SELECT hak FROM belvokogr.hak WHERE programid = 2)
       OR (SELECT count(*) FROM belvokogr.hakstr WHERE programid = 2) <> 62 THEN
        RAISE EXCEPTION 'catalogue of program 2 gives %, registered %', mask,
            (SELECT hak FROM belvokogr.hak WHERE programid = 2);
    END IF;
END
$$;

-- Student record and placed-student registration (db/test/72-ogrenci-kayit.sql).
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
        ('harcbul', ogrpack.harcbul(1), 'Harç Ödeyecek'),
        ('harcbul unknown', ogrpack.harcbul(99), NULL),
        ('ulkebul', ogrpack.ulkebul(2), 'ALMANYA'),
        ('lisebul', ogrpack.lisebul(60001), 'Ankara Fen Lisesi'),
        ('lisekolbul', ogrpack.lisekolbul(2), 'Anadolu Lisesi'),
        ('fakultebul of a number', belvokogr.fakultebul('2412019999'), 'Zarem Mühendislik Fakültesi'),
        ('fakultebul letters', belvokogr.fakultebul('24ab019999'), NULL),
        ('istatistikvarmi filled', ogrpack.istatistikvarmi('2503017301')::text, '1'),
        ('istatistikvarmi not filled', ogrpack.istatistikvarmi('2503017306')::text, '-1'),
        ('hazirlikvarmi none', ogrpack.hazirlikvarmi(101)::text, '0'),
        ('hazirlikvarmi compulsory', ogrpack.hazirlikvarmi(172)::text, '1'),
        ('hazirlikvarmi optional', ogrpack.hazirlikvarmi(173)::text, '2'),
        ('hazirlikvarmi unknown department', ogrpack.hazirlikvarmi(999)::text, '-1'),
        ('harcyatirdimi no fee', ogrpack.harcyatirdimi('2503017301')::text, '1'),
        ('harcyatirdimi collected online', ogrpack.harcyatirdimi('2503727302')::text, '1'),
        ('harcyatirdimi paid at the desk', ogrpack.harcyatirdimi('2503737303')::text, '1'),
        ('harcyatirdimi paid at the desk, an online row with an empty reference',
         ogrpack.harcyatirdimi('2503737303')::text, '1'),
        ('harcyatirdimi not collected: no amount, an empty reference',
         ogrpack.harcyatirdimi('2503017307')::text, '0'),
        ('genelgideryatirdimi not paid: an empty reference', ogrpack.genelgideryatirdimi('2503017308')::text, '0'),
        ('genelgideryatirdimi none due', ogrpack.genelgideryatirdimi('2503017307')::text, '1'),
        ('hazirlik_kaydi_girilmismi row', belvokogr.hazirlik_kaydi_girilmismi('2203017202')::text, '1'),
        ('hazirlik_kaydi_girilmismi none', belvokogr.hazirlik_kaydi_girilmismi('2203017201')::text, '0'),
        ('kayittarkontrol freeze', belvokogr.kayittarkontrol('2203017205')::text, '1'),
        ('kayittarkontrol deregistration', belvokogr.kayittarkontrol('2203017206')::text, '2'),
        ('kayittarkontrol none', belvokogr.kayittarkontrol('2203017201')::text, '0'),
        ('ogrencivarmi registered placement', ogrpack.ogrencivarmi('2503017304')::text, '1'),
        ('ogrencivarmi placement only', ogrpack.ogrencivarmi('2503017301')::text, '-1')
    ) v(name, got, want) LOOP
        IF c.got IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION '%: got %, want %', c.name, c.got, c.want;
        END IF;
    END LOOP;
END
$$;

-- An empty text that an administrator or an outside system stored counts as none in Kedrun's
-- routines, as they run for Kedrun's account: a clerk whose display name is empty signs a
-- military sending with his user name; an empty choice updates the address as well; a
-- district without a name is recorded by its code.
RESET ROLE;
DO $$
DECLARE
    c record;
BEGIN
    UPDATE belvokogr.kullanici SET adsoyad = '' WHERE username = 'TMEMUR';
    UPDATE belvokogr.tilce SET ilceadi = '' WHERE ilkod = 6 AND ilcekod = 2;
    SET LOCAL ROLE kedrx;
    PERFORM belvokogr.askerlik_bilgisi_gonder('2003010001', 'E', 1, -1, 'tmemur');
    PERFORM belvokogr.osymkimlikguncelle('2003010001', 'MERKEZ', '12', '34', '56', 'ALİ', 'AYŞE',
        'ANKARA', date '2002-03-04', 6, 'E', 'Atatürk Bulvarı No: 1', 'tmemur', 1, 6, 2, '');
    RESET ROLE;
    FOR c IN SELECT * FROM (VALUES
        ('askerlik_bilgisi_gonder: empty display name',
         (SELECT a.imzalayan_adsoyad FROM belvokogr.taskerlik a WHERE a.ogrno = '2003010001'
           ORDER BY a.rowid DESC LIMIT 1)::text, 'tmemur'),
        ('osymkimlikguncelle: empty choice',
         (SELECT e.adres1 FROM belvokogr.togrenci e WHERE e.ogrno = '2003010001')::text,
         'Atatürk Bulvarı No: 1'),
        ('osymkimlikguncelle: district without a name',
         (SELECT e.adresilce FROM belvokogr.togrenci e WHERE e.ogrno = '2003010001')::text, '2')
    ) v(name, got, want) LOOP
        IF c.got IS DISTINCT FROM c.want THEN
            RAISE EXCEPTION '%: got %, want %', c.name, c.got, c.want;
        END IF;
    END LOOP;
END
$$;
SET ROLE belvok_staff;

-- Registration creates the student's row from the placement row, once; a re-sending clears the
-- national service's answer.
DO $$
DECLARE
    e belvokogr.togrenci%ROWTYPE;
    refused boolean := false;
BEGIN
    PERFORM ogrpack.osymogrencikaydi('2503727302', true);
    SELECT * INTO e FROM belvokogr.togrenci WHERE ogrno = '2503727302';
    IF (e.bolumu, e.fakultesi, e.sinif, e.dstat, e.arsiv, e.vatandaslikno, e.ceptel, e.kayittar)
       IS DISTINCT FROM (172, 3, 0, 1, 0, '10000001686'::varchar, '05321234568'::varchar, date '2025-09-10') THEN
        RAISE EXCEPTION 'osymogrencikaydi wrote %', e;
    END IF;
    PERFORM ogrpack.osymogrencikaydi('2503017301', false);
    IF (SELECT sinif FROM belvokogr.togrenci WHERE ogrno = '2503017301') <> 1
       OR NOT EXISTS (SELECT 1 FROM belvokogr.fotograf WHERE ogrno = '2503017301') THEN
        RAISE EXCEPTION 'osymogrencikaydi without the preparatory class or the photo';
    END IF;
    BEGIN
        PERFORM ogrpack.osymogrencikaydi('2503727302', true);
    EXCEPTION WHEN raise_exception THEN
        refused := SQLERRM = 'Öğrencinin Kaydı Daha Önce Yapılmış.';
    END;
    IF NOT refused THEN
        RAISE EXCEPTION 'a second registration was not refused';
    END IF;
    IF ogrpack.ogrencivarmi('2503727302') < 0 THEN
        RAISE EXCEPTION 'the registered student is not found';
    END IF;

    PERFORM belvokogr.ogrenci_tetikle('2203017201');
    IF (SELECT aciklama FROM belvokogr.kedrun WHERE ogrno = '2203017201') IS NOT NULL
       OR (SELECT aciklama FROM belvokogr.kedrun WHERE ogrno = '2203017203') IS NULL THEN
        RAISE EXCEPTION 'ogrenci_tetikle cleared the wrong answers';
    END IF;
    refused := false;
    BEGIN
        PERFORM belvokogr.ogrenci_tetikle('2203019999');
    EXCEPTION WHEN raise_exception THEN
        refused := true;
    END;
    IF NOT refused THEN
        RAISE EXCEPTION 'ogrenci_tetikle accepted an unknown student';
    END IF;
END
$$;
