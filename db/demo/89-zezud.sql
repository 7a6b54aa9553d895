-- Zezud's demo: messages at each level, active and passive, for each audience; Zezud's rights
-- of the clerks; the account SADE, whose database password is still the typed text, so that
-- its first logon through Zezud shows the move to the older form.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO kullanici (userno, username, hakgurupno, adsoyad, sicilno) VALUES
    (891, 'SADE', 2, 'Sevda Sade - Bilgisayar ve Matematik', '1891');
INSERT INTO kullanicifak (userno, bolumsirano) VALUES (891, 101), (891, 371);

-- Zezud rights (1 university, 2 faculty, 3 department messages). Group 1 (YONETICI) holds
-- all three, group 2 right 1 only; these rows replace the group's for their users.
INSERT INTO kullanicihak (programid, userno, hak) VALUES
    (6, 2, '0000000000000005'),   -- MEMUR1: university and department, no faculty
    (6, 3, '0000000000000007'),   -- MEMUR2: all three (departments in three faculties)
    (6, 6, '0000000000000006'),   -- ESKI: faculty and department
    (6, 891, '0000000000000006'); -- SADE: faculty and department

INSERT INTO unvmesaj (aktif, tip, tarih, mesaj) VALUES
    (1, 3, '2024-09-02', '2024-2025 öğretim yılı güz dönemi dersleri 23 Eylül 2024 Pazartesi günü başlayacaktır.'),
    (1, 1, '2024-09-09', 'Katkı payı ödemeleri 20 Eylül 2024 tarihine kadar yapılmalıdır.'),
    (1, 2, '2024-10-01', 'Ara sınav notlarının sisteme girişi 15 Kasım 2024 tarihinde sona erecektir.'),
    (0, 1, '2024-06-03', 'Bahar dönemi final sınav programı ilan edilmiştir.'),
    (0, 3, '2024-04-22', '23 Nisan Ulusal Egemenlik ve Çocuk Bayramı nedeniyle kampüs kapalıdır.');

INSERT INTO fakmesaj (fakno, aktif, tip, tarih, mesaj) VALUES
    (3, 1, 1, '2024-09-16', 'Mühendislik Fakültesi oryantasyon programı 19 Eylül''de Konferans Salonu''nda yapılacaktır.'),
    (3, 1, 2, '2024-09-18', 'Fakülte Kurulu toplantısı 25 Eylül 2024 saat 14:00''te Dekanlık Toplantı Salonu''ndadır.'),
    (3, 0, 3, '2024-05-10', 'Mühendislik Fakültesi bahar şenliği ertelenmiştir.'),
    (37, 1, 3, '2024-09-20', 'Fen-Edebiyat Fakültesi kütüphanesi hafta sonu da açıktır.'),
    (37, 0, 1, '2024-03-01', 'Yaz stajı başvuruları sona ermiştir.'),
    (25, 1, 2, '2024-09-23', 'Tıp Fakültesi dönem koordinatörleri toplantısı 30 Eylül''dedir.');

INSERT INTO bolmesaj (bolumsirano, aktif, tip, tarih, mesaj) VALUES
    (101, 1, 1, '2024-09-17', 'BIL101 dersinin laboratuvar grupları ilan panosunda asılıdır.'),
    (101, 1, 3, '2024-10-07', 'Bölüm seminerleri her Çarşamba 15:30''da B-204 salonunda yapılacaktır.'),
    (101, 0, 2, '2024-06-12', 'Bitirme projesi jüri listeleri güncellenmiştir.'),
    (102, 1, 1, '2024-09-19', 'İnşaat Mühendisliği saha gezisi için kayıtlar bölüm sekreterliğindedir.'),
    (371, 1, 2, '2024-09-24', 'Matematik Bölümü akademik kurul toplantısı 2 Ekim''dedir.'),
    (371, 0, 1, '2024-05-20', 'Analiz II bütünleme sınavı salon değişikliği yapılmıştır.'),
    (372, 1, 3, '2024-10-03', 'Türk Dili ve Edebiyatı Bölümü şiir dinletisi 10 Ekim''dedir.');

RESET ROLE;
