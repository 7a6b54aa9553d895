-- Code tables whose meaning the stored routines rely on: letters, statuses, provinces.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Letter-grade type 1: the current scale; type 0: the older scale (also the type shown for
-- archived students). A letter with katsayi >= 1 passes.
INSERT INTO harfdeger (no, harftip, harf, katsayi, altsinir, ustsinir) VALUES
    (1, 1, 'AA', 4.00, 88, 100), (2, 1, 'BA', 3.50, 80, 87), (3, 1, 'BB', 3.00, 73, 79),
    (4, 1, 'CB', 2.50, 66, 72), (5, 1, 'CC', 2.00, 60, 65), (6, 1, 'DC', 1.50, 55, 59),
    (7, 1, 'DD', 1.00, 50, 54), (8, 1, 'FD', 0.50, 40, 49), (9, 1, 'FF', 0.00, 0, 39),
    (10, 1, 'G', NULL, NULL, NULL), (11, 1, 'DZ', 0.00, NULL, NULL), (12, 1, 'MU', NULL, NULL, NULL),
    (1, 0, 'A1', 4.00, 90, 100), (2, 0, 'A2', 3.75, 85, 89), (3, 0, 'B1', 3.50, 80, 84),
    (4, 0, 'B2', 3.25, 75, 79), (5, 0, 'C1', 3.00, 70, 74), (6, 0, 'C2', 2.75, 65, 69),
    (7, 0, 'D', 2.50, 60, 64), (8, 0, 'F3', 0.00, 0, 29), (9, 0, 'D+', 2.25, 55, 59),
    (10, 0, 'D-', 2.00, 50, 54), (11, 0, 'F1', 0.00, 40, 49), (12, 0, 'F2', 0.00, 30, 39),
    (13, 0, 'G', NULL, NULL, NULL), (14, 0, 'K', NULL, NULL, NULL);

-- Course statuses as the transcript's back side explains them. The grade routines write 1 while
-- a course is under way, 2 when it is passed and 3 when it is failed; the others are written by
-- the office (exemptions, repeats, summer school, exchange programmes).
INSERT INTO dersdurumtip (tip, tipadi) VALUES
    (1, 'Ders Okunuyor'), (2, 'Başarılı'), (3, 'Başarısız'), (4, 'Muaf'), (5, 'Kredisiz Ders'),
    (6, 'Devamlı Tekrar'), (7, 'Devamsız Tekrar'), (8, 'Mazeret'),
    (9, 'Notsuz Muaf (Kredi toplamlarına dahil, ağırlıklı not ortalamasına dahil degil)'),
    (10, 'Ders tekrar alındı (Bu not geçerliliğini kaybetmiştir)'),
    (11, 'Socrates/Erasmus/Farabi Programından alınan not ile başarılı'),
    (12, 'Aynıkod Başarılı'),
    (13, 'Yabancı Dil Hazırlık Programı Sorumluluğu Kaldırılmıştır.'),
    (14, 'Sınava Girmedi.'), (15, 'Ders Kaldırıldı.'),
    (16, 'Ders tekrar alındı (Dönem Ortalamasından Muaf)'),
    (17, 'Yaz Okulundan Alınan Not (Başarılı)'), (18, 'Yaz Okulundan Alınan Not (Başarısız)');

INSERT INTO tdurum (dstat, dadi) VALUES
    (1, 'Aktif Öğrenci'), (2, 'Mezun'), (3, 'Kaydı Silindi'), (4, 'Kayıt Dondurdu'),
    (5, 'Yatay Geçişle Ayrıldı'), (-5, 'Öğrencilik Hakkını Kaybetti'),
    (17, 'Tömer Hazırlık'), (18, 'Yabancı Dil Hazırlık'), (19, 'Lisans Bilimsel Hazırlık');

INSERT INTO til (ilkod, iladi) VALUES
    (1, 'ADANA'), (6, 'ANKARA'), (7, 'ANTALYA'), (16, 'BURSA'), (34, 'İSTANBUL'),
    (35, 'İZMİR'), (38, 'KAYSERİ'), (42, 'KONYA'), (55, 'SAMSUN'), (61, 'TRABZON');

INSERT INTO tilce (ilcekod, ilkod, ilceadi) VALUES
    (1, 1, 'SEYHAN'), (2, 1, 'ÇUKUROVA'), (3, 1, 'YÜREĞİR'),
    (1, 6, 'ÇANKAYA'), (2, 6, 'KEÇİÖREN'), (3, 6, 'YENİMAHALLE'),
    (1, 7, 'MURATPAŞA'), (2, 7, 'KONYAALTI'),
    (1, 16, 'OSMANGAZİ'), (2, 16, 'NİLÜFER'),
    (1, 34, 'KADIKÖY'), (2, 34, 'ÜSKÜDAR'), (3, 34, 'BEŞİKTAŞ'),
    (1, 35, 'KONAK'), (2, 35, 'KARŞIYAKA'), (3, 35, 'BORNOVA'),
    (1, 38, 'MELİKGAZİ'), (2, 38, 'KOCASİNAN'),
    (1, 42, 'SELÇUKLU'), (2, 42, 'MERAM'),
    (1, 55, 'İLKADIM'), (2, 55, 'ATAKUM'),
    (1, 61, 'ORTAHİSAR'), (2, 61, 'AKÇAABAT');

RESET ROLE;
