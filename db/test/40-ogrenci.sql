-- Test students, courses, sections and registrations (see README.md for what each shows).
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, vatandaslikno, ulkekodu, ilkod, ilcekod, askerlikilkod,
                      askerlikilcekodu, adresilkod, kilit, babaadi, dogumyeri, dogtar) VALUES
    ('2003010001', 3, 101, 'AHMET', 'YILMAZ', 1, '2020-09-15', 0, 1, 3, 1, '10000000146', 1, 6, 1, 35, 2, 34, 0, 'ALİ', 'ANKARA', '2002-03-04'),
    ('2103010002', 3, 101, 'ALİ', 'ŞAHİN', 1, '2021-09-15', 0, 1, 2, 1, '12345678950', 1, 34, 3, NULL, NULL, 34, 3, 'VELİ', 'İSTANBUL', '2003-05-06'),
    ('2003010003', 3, 101, 'AYŞE', 'KAYA', 2, '2020-09-15', 1, 2, 4, 1, '12397944324', 1, 35, 1, NULL, NULL, 35, 0, 'HASAN', 'İZMİR', '2002-01-02'),
    ('1903010004', 3, 101, 'MEHMET', 'DEMİR', 1, '2019-09-15', 1, 2, 4, 1, '12450209766', 1, 42, 1, NULL, NULL, 42, 0, 'KADİR', 'KONYA', '2001-07-08'),
    ('2003020001', 3, 102, 'FATMA', 'ÇELİK', 2, '2020-09-15', 0, 1, 3, 2, '12502475118', 1, 1, 2, NULL, NULL, 1, 0, 'RIZA', 'ADANA', '2002-09-10'),
    ('2112010001', 12, 121, 'ZEYNEP', 'ARSLAN', 2, '2021-09-15', 0, 1, 2, 1, '12554740592', 1, 61, 1, NULL, NULL, 61, 0, 'CEMAL', 'TRABZON', '2003-11-12');

INSERT INTO mezunsistemi (ogrno, kayittarihi) VALUES ('2003010003', '2024-08-01');

INSERT INTO tders (yil, dersno, bolumsirano, adi, name, teorik, pratik, ects, yildonem, donem,
                   kilit, fakno, bolno, derstipi) VALUES
    (2023, '0301101', 101, 'Programlamaya Giriş', 'Introduction to Programming', 3, 2, 6, 0, 1, 1, 3, 1, 0),
    (2024, '0301101', 101, 'Programlamaya Giriş', 'Introduction to Programming', 3, 2, 6, 0, 1, 0, 3, 1, 0),
    (2024, '0301102', 101, 'Veri Yapıları', 'Data Structures', 3, 0, 5, 0, 2, 0, 3, 1, 0),
    (2024, '0301201', 101, 'Algoritmalar', 'Algorithms', 3, 2, 6, 0, 3, 1, 3, 1, 0),
    (2024, '0301100', 101, 'Mühendisliğe Giriş', 'Introduction to Engineering', 2, 0, 3, 1, 1, 0, 3, 1, 0),
    (2024, '0302101', 102, 'Statik', 'Statics', 3, 0, 5, 0, 1, 0, 3, 2, 0),
    (2024, '0302102', 102, 'Mukavemet', 'Strength of Materials', 2, 2, 5, 0, 2, 0, 3, 2, 0),
    (2024, '1201101', 121, 'Termodinamik', 'Thermodynamics', 3, 0, 5, 0, 1, 0, 12, 1, 0);

INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube) VALUES
    ('0301101', 2023, 1, 0, 0, 0),
    ('0301101', 2024, 1, 0, 0, 0),
    ('0301101', 2024, 2, 1, 0, 0),
    ('0301102', 2024, 1, 0, 0, 0),
    ('0301102', 2024, 91, 0, 0, 0),
    ('0301201', 2024, 1, 0, 0, 0),
    ('0301100', 2024, 1, 0, 0, 0),
    ('0302101', 2024, 1, 0, 0, 0),
    ('0302102', 2024, 1, 0, 0, 0),
    ('1201101', 2024, 1, 0, 0, 0);

INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, kilit, derstipi) VALUES
    ('2003010001', '0301101', 2023, 1, 1, 3, 35, 9, 1, 0),
    ('2003010001', '0301101', 2024, 2, 1, 2, 87, 2, 0, 0),
    ('2003010001', '0301102', 2024, 1, 91, 2, 78, 3, 1, 0),
    ('2003010001', '0301201', 2024, 1, 1, 2, 70, 4, 0, 0),
    ('2003010001', '0301100', 2024, 1, 1, 2, 92, 1, 0, 0),
    ('2003010003', '0301101', 2023, 1, 1, 2, 86, 2, 1, 0),
    ('2003020001', '0302101', 2024, 1, 1, 3, 55, NULL, 0, 0),
    ('2003020001', '0302102', 2024, 1, 1, 2, 72, NULL, 0, 0),
    ('2112010001', '1201101', 2024, 1, 1, 2, 91, 1, 0, 0);

-- Written with scores: the grade trigger derives VZORT 40, FNORT 48, GN 45, HARF 8 (FD), status 3.
INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, vize1, final1, kilit, derstipi) VALUES
    ('2103010002', '0301101', 2024, 1, 2, 40, 48, 0, 0);

RESET ROLE;
