-- Diploma and honour-certificate texts of every department, as the offices write them (RTF in
-- Windows-1254: a small font 0, the decorative font 1 declared Western, sans-serif fonts 2 and
-- 3), with the dean's, rector's and minister's signature blocks. The theology faculty (code
-- "07") is added first. Shared by the demo data and the test fixture.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (7, 'İlahiyat Fakültesi', 'Faculty of Theology', 'Kampüs Yerleşkesi, İlahiyat Binası', 1)
ON CONFLICT (fakno) DO NOTHING;
INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure, notharf,
                   hrftip, baraj, tuik, sayino) VALUES
    (701, 7, 1, 'İlahiyat', 'Theology', 'Prof. Dr. Yunus ERGİN', 4, 1, 1, 60, '10700101', 'B.30.2.BLV.0.07.01')
ON CONFLICT (bolumsirano) DO NOTHING;

-- A text as RTF: ASCII as it is ("\", "{", "}" escaped), every other letter as \'hh of its
-- Windows-1254 byte.
CREATE FUNCTION pg_temp.rtf(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(string_agg(CASE WHEN x.c IN ('\', '{', '}') THEN '\' || x.c
                                    WHEN ascii(x.c) < 128 THEN x.c
                                    ELSE '\''' || encode(convert_to(x.c, 'WIN1254'), 'hex') END,
                               '' ORDER BY x.n), '')
      FROM regexp_split_to_table(t, '') WITH ORDINALITY AS x(c, n)
$$;

CREATE FUNCTION pg_temp.belge(govde text) RETURNS bytea LANGUAGE sql IMMUTABLE AS $$
    SELECT convert_to('{\rtf1\ansi\ansicpg1254\deff0\deflang1055{\fonttbl{\f0\fnil\fcharset162 Tahoma;}'
        || '{\f1\fnil Weidemann Bk BT;}{\f2\fswiss\fprq2\fcharset162 Arial;}{\f3\fswiss\fcharset162 Arial;}}'
        || chr(13) || chr(10) || '\viewkind4\uc1' || govde || '}' || chr(13) || chr(10), 'UTF8')
$$;

-- A signature block: name over title, centred.
CREATE FUNCTION pg_temp.imza(ad text, unvan text) RETURNS bytea LANGUAGE sql IMMUTABLE AS $$
    SELECT pg_temp.belge('\pard\qc\f3\fs20 ' || pg_temp.rtf(ad) || '\par ' || '\b ' || pg_temp.rtf(unvan)
                         || '\b0\par ')
$$;

CREATE TEMP TABLE metin AS
SELECT z.bolumsirano, z.bolumadi, z.name AS bolname, f.fakadi, f.name AS fakname, f.fakno, f.tipno,
       (ARRAY['Prof. Dr. Nevzat AYDEMİR', 'Prof. Dr. Gülten ÇİFTÇİ', 'Prof. Dr. Şükrü ÖZGÜR',
              'Prof. Dr. İlknur TAŞKIRAN', 'Doç. Dr. Oğuz IŞIKLI'])[1 + f.fakno % 5] AS dekan
  FROM zirud z JOIN fakulte f ON f.fakno = z.fakno;

-- The top lines: issue note, identity label and number, diploma number and graduation date.
-- Blank paragraphs keep the line of the graduate's name (printed across both columns) free.
INSERT INTO bolumdiploma (bolumsirano, tip, diptext1, diptext2, dipimza1, dipimza1w, dipimza2,
                          dipimza2w, dipimza3, dipimza3w)
SELECT m.bolumsirano, t.tip,
       pg_temp.belge(
           '\pard\qr\f0\fs16 #11\par ' || chr(13) || chr(10)
        || '\b\f1\fs18 #04\par #10\par ' || chr(13) || chr(10)
        || '\pard\qr\b0\f2\fs18 ' || pg_temp.rtf('Diploma No: ') || '#06\par '
        || pg_temp.rtf('Mezuniyet Tarihi: ') || '#45\par ' || chr(13) || chr(10)
        || '\pard\fs22\par\par\par\par\par\par\par\par\par ' || chr(13) || chr(10)
        || '\pard\qj\f3\fs22 ' || pg_temp.rtf('BELVOK ÜNİVERSİTESİ ' || m.fakadi || ' ' || m.bolumadi
                                   || CASE WHEN t.tip = 1 THEN ' Yandal Programını'
                                           WHEN m.tipno = 2 THEN ' Programını' ELSE ' Bölümünü' END
                                   || ' bitiren, ')
        || '{#01} {#02}, #03 ' || pg_temp.rtf('doğumlu') || '\par ' || chr(13) || chr(10)
        || '\pard\qc\b\f1\fs30 #05\par ' || chr(13) || chr(10)
        || '\pard\qj\b0\f3\fs22 ' || pg_temp.rtf(CASE WHEN t.tip = 1
                                                      THEN 'yandal programı sertifikası almaya hak kazanmıştır.'
                                                      ELSE 'bu diplomayı almaya hak kazanmıştır.' END) || '\par '),
       pg_temp.belge(
           '\pard\qr\f0\fs16\par\b\f1\fs18\par\par\b0\f2\par\par ' || chr(13) || chr(10)
        || '\pard\fs22\par\par\par\par\par\par\par\par\par ' || chr(13) || chr(10)
        || '\pard\qj\f3\fs22 This is to certify that {#05}, #32born in {#04} on #03, having completed the '
        || pg_temp.rtf(coalesce(m.bolname, m.bolumadi))
        || CASE WHEN t.tip = 1 THEN ' Minor Programme' ELSE ' Programme' END
        || ' of the ' || pg_temp.rtf(coalesce(m.fakname, m.fakadi)) || ' of #31' || '\par ' || chr(13) || chr(10)
        || '\pard\qc\b\f1\fs30 #05\par ' || chr(13) || chr(10)
        || '\pard\qj\b0\f3\fs22 has been awarded this diploma, with which #46 is entitled to all the rights and '
        || 'privileges thereto.\par '),
       pg_temp.imza(m.dekan, CASE WHEN m.tipno = 2 THEN 'Müdür' ELSE 'Dekan' END), 100,
       pg_temp.imza('Prof. Dr. Selahattin GÜNDOĞDU', 'Rektör'), 100,
       pg_temp.imza('Yükseköğretim Kurulu Başkanı', 'Bakanlık Onayı'), 64.6
  FROM metin m CROSS JOIN (VALUES (0), (1)) t(tip);

INSERT INTO bolumdiploma (bolumsirano, tip, diptext1, diptext2, dipimza1, dipimza1w, dipimza2,
                          dipimza2w, dipimza3, dipimza3w)
SELECT m.bolumsirano, 2,
       pg_temp.belge(
           '\pard\qc\b\f1\fs44 #21' || pg_temp.rtf('BELGESİ') || '\par ' || chr(13) || chr(10)
        || '\pard\fs24\par ' || chr(13) || chr(10)
        || '\pard\qj\b0\f3\fs24 ' || pg_temp.rtf('Belvok Üniversitesi ' || m.fakadi || ' ')
        || '#17 ' || pg_temp.rtf(CASE WHEN m.tipno = 2 THEN 'Programı ' ELSE 'Bölümü ' END)
        || '#09 ' || pg_temp.rtf('numaralı öğrencisi (T.C. Kimlik No: ') || '#10) '
        || '\b #05\b0 , #23 ' || pg_temp.rtf('Eğitim-Öğretim Yılı ') || '#24 '
        || pg_temp.rtf('yarıyılı sonunda ') || '#18 '
        || pg_temp.rtf('genel not ortalaması ile ') || '#22' || pg_temp.rtf('BELGESİ almaya hak kazanmıştır.')
        || '\par '),
       NULL,
       pg_temp.imza(m.dekan, CASE WHEN m.tipno = 2 THEN 'Müdür' ELSE 'Dekan' END), 70,
       pg_temp.imza('Prof. Dr. Selahattin GÜNDOĞDU', 'Rektör'), 100,
       pg_temp.imza(m.bolumadi, CASE WHEN m.tipno = 2 THEN 'Program Başkanı' ELSE 'Bölüm Başkanı' END), 40
  FROM metin m;

RESET ROLE;
