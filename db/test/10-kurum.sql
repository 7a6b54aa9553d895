-- Test fixture: two faculties (one per university), three departments.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (3,  'Mühendislik Fakültesi', 'Faculty of Engineering', 'Kampüs Yerleşkesi', 1),
    (12, 'Zarem Mühendislik Fakültesi', 'Zarem Faculty of Engineering', 'Zarem Yerleşkesi', 1);

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   notharf, hrftip, baraj) VALUES
    (101, 3, 1, 'Bilgisayar Mühendisliği', 'Computer Engineering', 'Prof. Dr. Kemal ÖZTÜRK', 4, 1, 1, 60),
    (102, 3, 2, 'İnşaat Mühendisliği', 'Civil Engineering', 'Prof. Dr. Selim AKTAŞ', 4, 0, 0, 60),
    (121, 12, 1, 'Makine Mühendisliği', 'Mechanical Engineering', 'Prof. Dr. Tarık ASLAN', 4, 1, 1, 60);

RESET ROLE;
