-- Zezud's test fixture (see README.md, "Zezud"): Zezud rights of TOZEL and a few messages at
-- each level. Accounts that Zezud moves to the older form are made by the tests themselves:
-- roles belong to the whole server, so moving a fixture account would change it for every
-- test.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- TOZEL: faculty and department messages, no university messages.
INSERT INTO kullanicihak (programid, userno, hak) VALUES
    (6, 3, '0000000000000006');

INSERT INTO unvmesaj (aktif, tip, tarih, mesaj) VALUES
    (1, 3, '2024-09-02', 'Dersler 23 Eylül''de başlar.'),
    (0, 1, '2024-06-03', 'Final programı ilan edildi.');

INSERT INTO fakmesaj (fakno, aktif, tip, tarih, mesaj) VALUES
    (3, 1, 1, '2024-09-16', 'Oryantasyon 19 Eylül''de.'),
    (3, 0, 2, '2024-05-10', 'Fakülte kurulu ertelendi.'),
    (12, 1, 3, '2024-09-20', 'Zarem kütüphanesi açık.');

INSERT INTO bolmesaj (bolumsirano, aktif, tip, tarih, mesaj) VALUES
    (101, 1, 1, '2024-09-17', 'Laboratuvar grupları asıldı.'),
    (101, 0, 3, '2024-06-12', 'Jüri listeleri güncellendi.'),
    (102, 1, 2, '2024-09-19', 'Saha gezisi kayıtları açık.'),
    (121, 1, 3, '2024-10-03', 'Makine semineri 10 Ekim''de.');

RESET ROLE;
