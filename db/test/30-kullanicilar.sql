-- Test users (passwords in accounts.tsv). The role tkayitsiz has no row here.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO kullanici (userno, username, hakgurupno, adsoyad) VALUES
    (1, 'TYONETICI', 1, 'Test Yönetici'),
    (2, 'TMEMUR', 2, 'Test Memur'),
    (3, 'TOZEL', 2, 'Test Özel'),
    (4, 'TESKI', 2, 'Test Eski');

INSERT INTO kullanicihak (programid, userno, hak) VALUES
    (2, 3, '000700023F90000B');

INSERT INTO kullanicifak (userno, bolumsirano) VALUES
    (1, 101), (1, 102), (1, 121),
    (2, 101),
    (3, 101), (3, 102),
    (4, 102);

RESET ROLE;
