-- Faculties and departments of both universities. Faculty codes 12, 35 and 50 belong to
-- Zarem Teknik Üniversitesi; 25 is the medical faculty; department 109 is a minor programme
-- (its students' numbers begin with "6").
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO fakulte (fakno, fakadi, name, adres, tipno) VALUES
    (3,  'Mühendislik Fakültesi', 'Faculty of Engineering', 'Kampüs Yerleşkesi, Mühendislik Binası', 1),
    (25, 'Tıp Fakültesi', 'Faculty of Medicine', 'Kampüs Yerleşkesi, Tıp Fakültesi Binası', 1),
    (37, 'Fen-Edebiyat Fakültesi', 'Faculty of Arts and Sciences', 'Kampüs Yerleşkesi, Fen-Edebiyat Binası', 1),
    (55, 'Sağlık Hizmetleri Meslek Yüksekokulu', 'Vocational School of Health Services', 'Merkez Yerleşke', 2),
    (12, 'Zarem Mühendislik Fakültesi', 'Zarem Faculty of Engineering', 'Zarem Yerleşkesi', 1),
    (35, 'Zarem Fen Fakültesi', 'Zarem Faculty of Science', 'Zarem Yerleşkesi', 1),
    (50, 'Zarem Meslek Yüksekokulu', 'Zarem Vocational School', 'Zarem Yerleşkesi', 2);

INSERT INTO zirud (bolumsirano, fakno, bolumno, bolumadi, name, bolumbaskani, normalsure,
                   yillikmi, yildonem, notharf, hrftip, baraj, mintopkredi, tuik, sayino) VALUES
    (101, 3, 1, 'Bilgisayar Mühendisliği', 'Computer Engineering', 'Prof. Dr. Kemal ÖZTÜRK', 4, 0, 0, 1, 1, 60, 240, '10300101', 'B.30.2.BLV.0.03.01'),
    (102, 3, 2, 'İnşaat Mühendisliği', 'Civil Engineering', 'Prof. Dr. Selim AKTAŞ', 4, 0, 0, 0, 0, 60, 240, '10300102', 'B.30.2.BLV.0.03.02'),
    (103, 3, 3, 'Elektrik-Elektronik Mühendisliği', 'Electrical and Electronics Engineering', 'Doç. Dr. Nur ERDEM', 4, 0, 0, 1, 1, 60, 240, '10300103', 'B.30.2.BLV.0.03.03'),
    (109, 3, 9, 'Bilgisayar Mühendisliği Yandal Programı', 'Computer Engineering Minor', 'Prof. Dr. Kemal ÖZTÜRK', 2, 0, 0, 1, 1, 60, 30, '10300109', 'B.30.2.BLV.0.03.09'),
    (251, 25, 1, 'Tıp', 'Medicine', 'Prof. Dr. Leyla KARACA', 6, 1, 1, 0, 0, 60, 360, '12500101', 'B.30.2.BLV.0.25.01'),
    (371, 37, 1, 'Matematik', 'Mathematics', 'Prof. Dr. Orhan BULUT', 4, 0, 0, 1, 1, 60, 240, '13700101', 'B.30.2.BLV.0.37.01'),
    (372, 37, 2, 'Türk Dili ve Edebiyatı', 'Turkish Language and Literature', 'Doç. Dr. Sevgi TUNÇ', 4, 0, 0, 1, 1, 60, 240, '13700102', 'B.30.2.BLV.0.37.02'),
    (551, 55, 1, 'Tıbbi Laboratuvar Teknikleri', 'Medical Laboratory Techniques', 'Öğr. Gör. Cem YURT', 2, 0, 0, 0, 0, 50, 120, '15500101', 'B.30.2.BLV.0.55.01'),
    (121, 12, 1, 'Makine Mühendisliği', 'Mechanical Engineering', 'Prof. Dr. Tarık ASLAN', 4, 0, 0, 1, 1, 60, 240, '21200101', 'B.30.2.ZRM.0.12.01'),
    (351, 35, 1, 'Fizik', 'Physics', 'Prof. Dr. Deniz ÇAKIR', 4, 0, 0, 1, 1, 60, 240, '23500101', 'B.30.2.ZRM.0.35.01'),
    (501, 50, 1, 'Bilgisayar Programcılığı', 'Computer Programming', 'Öğr. Gör. Burak KOÇ', 2, 0, 0, 0, 0, 50, 120, '25000101', 'B.30.2.ZRM.0.50.01');

RESET ROLE;
