-- Test fixture of the printed documents (see README.md, section "Documents").
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO universite (adi, logo) VALUES ('BELVOK ÜNİVERSİTESİ', decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAYklEQVR42u3WuQ0AIRBDURdBOdRJu5AibiFjCZjVxv9ljBEPf/gAcD6M/31gml5hQKkPDLDqPQPEetMAt14boNcLQwgQ67lhgAEGvAXc/9gp7oHioilusmJVKHaRYtndMX4TXq/7pNI7k7QAAAAASUVORK5CYII=', 'base64'));

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (25, 'Tıp Fakültesi', 'Faculty of Medicine', 'Sağlık Yerleşkesi', 1),
    (50, 'Zarem Denizcilik Fakültesi', 'Zarem Faculty of Maritime', 'Zarem Liman Yerleşkesi', 1),
    (55, 'Teknik Bilimler Meslek Yüksekokulu', 'Vocational School', 'Kampüs Yerleşkesi', 2);

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, normalsure, notharf, hrftip,
                   baraj, yildonem, sayino) VALUES
    (251, 25, 1, 'Tıp', 'Medicine', 6, 1, 1, 60, 2, 'B.30.2.BEL.0.25'),
    (501, 50, 1, 'Deniz Ulaştırma', 'Maritime Transport', 4, 1, 1, 60, 0, 'B.30.2.ZAR.0.50'),
    (551, 55, 1, 'Bilgisayar Programcılığı', 'Computer Programming', 2, 1, 1, 60, 0, 'B.30.2.BEL.0.55');
UPDATE zirud SET sayino = 'B.30.2.BEL.0.03' WHERE bolumsirano IN (101, 102);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, vatandaslikno, ulkekodu, ilkod, ilcekod, askerlikilkod,
                      askerlikilcekodu, adresilkod, kilit, babaadi, dogumyeri, dogtar,
                      kayitsilmetarihi, kayityolkod) VALUES
    ('2003010006', 3, 101, 'ÇAĞRI', 'GÜNEŞ', 1, '2020-09-15', 0, 1, 3, 1, '13000000010', 1, 6, 1, 6, 1, 6, 0, 'İSMAİL', 'ANKARA', '2002-04-05', NULL, -4),
    ('2003010007', 3, 101, 'OĞUZ', 'KÖSE', 1, '2020-09-15', 0, 1, 1, 1, '13000000020', 1, 6, 1, NULL, NULL, 6, 0, 'SÜLEYMAN', 'ANKARA', '2002-06-07', NULL, 1),
    ('9803010008', 3, 101, 'HÜSEYİN', 'ÖZDEMİR', 1, '1998-09-15', 0, 3, 4, 1, '13000000030', 1, 6, 1, NULL, NULL, 6, 0, 'MUSA', 'ANKARA', '1980-01-01', '2000-06-30', 1),
    ('6003010005', 3, 101, 'EMİNE', 'YÜCEL', 2, '2020-09-15', 0, 1, 3, 1, '13000000040', 1, 6, 1, NULL, NULL, 6, 0, 'YAŞAR', 'ANKARA', '2002-08-09', NULL, 1),
    ('2025010001', 25, 251, 'İLKER', 'ÇAKIR', 1, '2020-09-15', 0, 1, 2, 1, '13000000050', 1, 6, 1, NULL, NULL, 6, 0, 'NURİ', 'ANKARA', '2002-10-11', NULL, 1),
    ('0525010002', 25, 251, 'GÜLŞEN', 'ŞİMŞEK', 2, '2005-09-15', 0, 1, 6, 1, '13000000060', 1, 6, 1, NULL, NULL, 6, 0, 'ŞÜKRÜ', 'ANKARA', '1987-12-13', NULL, 1),
    ('2150010001', 50, 501, 'UĞUR', 'TAŞ', 1, '2021-09-15', 0, 1, 2, 1, '13000000070', 1, 6, 1, NULL, NULL, 6, 0, 'ERDAL', 'İZMİR', '2003-02-03', NULL, 1),
    ('2055010001', 55, 551, 'SELİN', 'AYDIN', 2, '2020-09-15', 0, 1, 2, 1, '13000000080', 1, 6, 1, NULL, NULL, 6, 0, 'ORHAN', 'ANKARA', '2002-05-06', NULL, 1);

INSERT INTO tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects, yildonem, donem,
                   kilit, fakno, bolno, derstipi) VALUES
    (2024, '2501101', 251, 'Anatomi', 'Anatomy', 4, 2, 8, 0, 1, 0, 25, 1, 0),
    (2024, '2501102', 251, 'Fizyoloji', 'Physiology', 4, 0, 6, 0, 2, 0, 25, 1, 0),
    (2024, '2501201', 251, 'Biyokimya', 'Biochemistry', 3, 0, 5, 0, 3, 0, 25, 1, 0);

INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit,
                        derstipi, alunvkod) VALUES
    ('2003010006', '0301101', 2024, 1, 1, 4, NULL, 12, 1, 0, NULL),
    ('2003010006', '0301102', 2024, 1, 1, 9, NULL, NULL, 1, 0, NULL),
    ('2003010006', '0301201', 2024, 1, 1, 2, 78, 3, 1, 0, 34),
    ('2003010006', '0301100', 2024, 1, 1, 2, 92, 1, 1, 0, 0),
    ('2003010007', '0301101', 2024, 1, 1, 4, NULL, 12, 1, 0, NULL),
    ('9803010008', '0301101', 2024, 1, 1, 2, 90, 1, 1, 0, NULL),
    ('6003010005', '0301101', 2024, 1, 1, 2, 84, 2, 1, 0, NULL),
    ('2025010001', '2501101', 2024, 1, 1, 2, 86, 2, 1, 0, NULL),
    ('2025010001', '2501102', 2024, 1, 1, 2, 70, 4, 1, 0, NULL),
    ('2025010001', '2501201', 2024, 1, 1, 3, 40, 9, 1, 0, NULL),
    ('0525010002', '2501101', 2024, 1, 1, 2, 93, 1, 1, 0, NULL),
    ('0525010002', '2501102', 2024, 1, 1, 2, 64, 5, 1, 0, NULL);

-- The graduate AYŞE KAYA: passed, exempt and summer rows print; failed, ongoing and repeated
-- rows do not.
INSERT INTO tderskaydi_arsiv (ogrno, dersno, yil, subeno, dersdurumkodu, gn, harf, ects, alunvkod) VALUES
    ('2003010003', '0301101', 2023, 1, 2, 86, 2, 6, NULL),
    ('2003010003', '0301102', 2024, 1, 4, NULL, 12, 5, NULL),
    ('2003010003', '0301201', 2024, 1, 17, 70, 4, 6, 34),
    ('2003010003', '0301100', 2024, 1, 3, 30, 9, 3, NULL),
    ('2003010003', '0302101', 2024, 1, 10, 50, 7, 5, NULL),
    ('2003010003', '0302102', 2024, 1, 1, NULL, NULL, 5, NULL);

-- AHMET YILMAZ (SINIF 3, department YILDONEM 0): four terms over two years.
INSERT INTO harcdurumu (ogrno, donem, harcdurumkodu, ogryil) VALUES
    ('2003010001', 1, 1, 2020), ('2003010001', 2, 1, 2020),
    ('2003010001', 3, 1, 2021), ('2003010001', 4, 1, 2021),
    ('2025010001', 1, 1, 2020), ('2025010001', 2, 1, 2020),
    ('2025010001', 3, 1, 2021), ('2025010001', 4, 1, 2021);

RESET ROLE;
