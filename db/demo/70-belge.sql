-- Demo rows of the printed documents: the university row, fee-status rows per term, courses
-- taken at other universities and an old-entry medical student (entry year 05 prints on the
-- 100 scale).
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO universite (adi, logo) VALUES ('BELVOK ÜNİVERSİTESİ', decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAYklEQVR42u3WuQ0AIRBDURdBOdRJu5AibiFjCZjVxv9ljBEPf/gAcD6M/31gml5hQKkPDLDqPQPEetMAt14boNcLQwgQ67lhgAEGvAXc/9gp7oHioilusmJVKHaRYtndMX4TXq/7pNI7k7QAAAAASUVORK5CYII=', 'base64'));

-- Fee status of every term from entry up to the last academic year (when the fee data is not
-- there yet).
INSERT INTO harcdurumu (ogrno, donem, harcdurumkodu, ogryil)
SELECT o.ogrno, t.d, 1, extract(year FROM o.kayittar)::integer + (t.d - 1) / 2
  FROM togrenci o
  CROSS JOIN generate_series(1, 12) t(d)
 WHERE NOT EXISTS (SELECT 1 FROM harcdurumu)
   AND extract(year FROM o.kayittar)::integer + (t.d - 1) / 2 <= 2026
   AND t.d <= 2 * (SELECT z.normalsure FROM zirud z WHERE z.bolumsirano = o.bolumu)
ON CONFLICT DO NOTHING;

-- A few courses taken at another university (code 34).
UPDATE tderskaydi e SET alunvkod = 34
 WHERE e.dersdurumkodu = 2 AND substr(e.ogrno, 7, 4) = '0003' AND e.dersno LIKE '%102';

-- An old-entry medical student.
INSERT INTO togrenci (ogrno, userno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayityolkod, kayittar,
                      arsiv, dstat, sinif, ogrtip, vatandaslikno, ulkekodu, ilkod, ilcekod, adresilkod,
                      babaadi, dogumyeri, dogtar, kilit)
VALUES ('0525010099', 1, 25, 251, 'GÜLŞEN', 'ŞİMŞEK', 2, 1, '2005-09-15', 0, 1, 6, 1,
        '13000000060', 1, 6, 1, 6, 'ŞÜKRÜ', 'ANKARA', '1987-12-13', 0);
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi)
SELECT '0525010099', f.dersno, f.yil, 1, 1, 2, 70 + (row_number() OVER (ORDER BY f.dersno))::integer % 25, 2, 1, 0
  FROM tders f
 WHERE f.bolumsirano = 251 AND f.yil = 2024
 ORDER BY f.dersno
 LIMIT 8;

RESET ROLE;
