-- Course record window: universities, honour periods and certificates, a photo, notes, a
-- diploma row, and a student with committee, preparatory and statistics courses (README.md).
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO universiteler (kod, unvadi) VALUES
    (1, 'BELVOK ÜNİVERSİTESİ'), (2, 'ZAREM TEKNİK ÜNİVERSİTESİ'), (3, 'ORTA ANADOLU ÜNİVERSİTESİ');

INSERT INTO yonuryillar (sno, yil, donem, yiladi) VALUES
    (1, 2024, 2, '2023-2024 YILI'),
    (2, 2025, 1, '2024-2025 YILI');

INSERT INTO yonurbelgesi (ogrno, yil, donem, bolumu, bolumsrno, onur_yonur, ort, adsoyad, fakultesi, ogrtip, ekleyen_kullanici) VALUES
    ('2112010001', 2025, 1, 'Makine Mühendisliği', 121, 2, 4.00, 'ZEYNEP ARSLAN', 'Zarem Mühendislik Fakültesi', 1, 'TYONETICI'),
    ('2003010001', 2024, 2, 'Bilgisayar Mühendisliği', 101, 1, 3.15, 'AHMET YILMAZ', 'Mühendislik Fakültesi', 1, 'TYONETICI');

-- A 16x16 JPEG.
INSERT INTO fotograf (ogrno, fotograf) VALUES ('2003010001', '\xffd8ffe000104a46494600010101006000600000ffdb004300140e0f120f0d14121012171514181e32211e1c1c1e3d2c2e243249404c4b47404645505a736250556d5645466488656d777b8182814e608d978c7d96737e817cffdb0043011517171e1a1e3b21213b7c5346537c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7cffc00011080010001003012200021101031101ffc4001f0000010501010101010100000000000000000102030405060708090a0bffc400b5100002010303020403050504040000017d01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9faffc4001f0100030101010101010101010000000000000102030405060708090a0bffc400b51100020102040403040705040400010277000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f007e9b651de79be6330d98c6d23be68d4aca3b3f2bcb663bf39dc476c543697b259eff002d54efc67703da8bbbd92f36798aa36671b41ef5d56a9ed2fd0e6bc392dd4fffd9'::bytea);

INSERT INTO ozelnot (ogrno, not1, not2) VALUES ('2003010001', 'Danışmanınızla görüşünüz.', 'Lise diploması eksik.');

INSERT INTO dazevud (ogrno, fakno, bolumsirano, dyil, dno, dbol, diplomano, dogumyeri, diptarihi, iptal) VALUES
    ('2003010003', 3, 101, 2024, 1, 1, '2024-0301-001', 'İZMİR', '2024-07-30', 0);

INSERT INTO togrenci (ogrno, fakultesi, bolumu, adi, soyad, cinsiyeti, kayittar, arsiv, dstat, sinif,
                      ogrtip, vatandaslikno, ulkekodu, kilit) VALUES
    ('2203010005', 3, 101, 'DENİZ', 'KORKMAZ', 2, '2022-09-15', 0, 1, 1, 1, '12607006048', 1, 0);

-- 2022 courses of department 101: committee (type 1), preparatory (type 2), a course with
-- section statistics (type 3).
INSERT INTO tders (yil, dersno, bolumsirano, adi, teorik, pratik, donem, kilit, fakno, bolno, derstipi, komiteno) VALUES
    (2022, '0301390', 101, 'Temel Bilimler Komitesi', 4, 0, 1, 0, 3, 1, 1, 1),
    (2022, '0301001', 101, 'İngilizce Hazırlık', 0, 0, 1, 0, 3, 1, 2, NULL),
    (2022, '0301302', 101, 'Sayısal Yöntemler', 3, 0, 2, 0, 3, 1, 3, NULL);

INSERT INTO sube (dersno, yil, subeno, kilit, maxkisi, birsube, gn_ao, gn_ss, but_ao, but_ss,
                  v1tarih, f1tarih, v1ytarih) VALUES
    ('0301390', 2022, 1, 0, 0, 0, -1, -1, -1, -1, NULL, NULL, NULL),
    ('0301001', 2022, 1, 0, 0, 0, -1, -1, -1, -1, NULL, NULL, NULL),
    ('0301302', 2022, 1, 0, 0, 0, 62.5, 11.25, 55, 8.5, '2022-11-14 10:00', '2023-01-09 10:00', '2022-11-21 00:00');

INSERT INTO tderskaydi (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, kilit, derstipi) VALUES
    ('2203010005', '0301390', 2022, 1, 1, 1, 0, 1),
    ('2203010005', '0301001', 2022, 1, 1, 1, 0, 2),
    ('2203010005', '0301302', 2022, 1, 1, 1, 0, 3);

INSERT INTO tkomite (komiteno, bolumsirano, komiteadi) VALUES (1, 101, 'Temel Bilimler Komitesi');
SELECT setval('komite_seq', 1);
INSERT INTO tkomitedetay (bolumsirano, komiteno, dersno, dersadi, katkiyuzdesi, teorik, pratik) VALUES
    (101, 1, '0301391', 'Anatomi', 40, 2, 0),
    (101, 1, '0301392', 'Fizyoloji', 60, 2, 0);
INSERT INTO tkomitekaydi (ogrno, dersno, yil, komiteno, komdersno, vize1, final1) VALUES
    ('2203010005', '0301390', 2022, 1, '0301391', 70, 80),
    ('2203010005', '0301390', 2022, 1, '0301392', 60, 65);

INSERT INTO thazirlik (ogrno, dersno, yil, tip, quizno, quiznotu) VALUES
    ('2203010005', '0301001', 2022, 1, 1, 80),
    ('2203010005', '0301001', 2022, 1, 2, 70),
    ('2203010005', '0301001', 2022, 11, 0, 75);

RESET ROLE;
