-- Staff users: their rights group, own rights and departments. Passwords: accounts.tsv.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO kullanici (userno, username, hakgurupno, adsoyad, sicilno) VALUES
    (1, 'YONETICI', 1, 'Sistem Yöneticisi', '1001'),
    (2, 'MEMUR1', 2, 'Ayşe Demir - Mühendislik Fakültesi', '1002'),
    (3, 'MEMUR2', 2, 'Mehmet Kaya - Fen-Edebiyat, Tıp, SHMYO', '1003'),
    (4, 'ZAREM', 2, 'Zeynep Aksoy - Zarem Öğrenci İşleri', '1004'),
    (5, 'OZEL', 2, 'Hasan Çelik - Bilgisayar Bölüm Sekreteri', '1005'),
    (6, 'ESKI', 2, 'Fatma Yıldız - Matematik Bölümü', '1006');

-- OZEL's own row replaces his group's: rights 1, 2, 4, 21, 24-30, 34 and the lock switches
-- 49-51.
INSERT INTO kullanicihak (programid, userno, hak) VALUES
    (2, 5, '000700023F90000B');

INSERT INTO kullanicifak (userno, bolumsirano)
SELECT 1, bolumsirano FROM zirud
UNION ALL SELECT 2, b FROM unnest(ARRAY[101, 102, 103, 109]) b
UNION ALL SELECT 3, b FROM unnest(ARRAY[251, 371, 372, 551]) b
UNION ALL SELECT 4, b FROM unnest(ARRAY[121, 351, 501]) b
UNION ALL SELECT 5, 101
UNION ALL SELECT 6, 371;

RESET ROLE;
