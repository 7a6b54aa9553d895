-- Code lists of the student record and the placed-student registration. Another issue's file
-- may have filled a list already: existing codes are kept.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Routes 1, 16 and 24 are lateral transfers: registration needs their origin.
INSERT INTO kayitnedeni (kayityolkod, kayityoladi) VALUES
    (1, 'Kurumlar Arası Yatay Geçiş'), (2, 'ÖSYM Yerleştirme'), (3, 'Ek Yerleştirme'),
    (5, 'Dikey Geçiş'), (12, 'Yabancı Uyruklu Öğrenci'),
    (16, 'Merkezi Yerleştirme Puanıyla Yatay Geçiş'), (24, 'Yurt Dışı Yatay Geçiş'),
    (-4, 'Çift Anadal')
ON CONFLICT DO NOTHING;

-- School codes: the province code followed by four digits.
INSERT INTO tlise (okulkodu, adi, aciklama) VALUES
    (60001, 'Ankara Fen Lisesi', 'Fen'), (60002, 'Çankaya Anadolu Lisesi', 'Anadolu'),
    (60003, 'Keçiören Meslek Lisesi', 'Meslek'), (340001, 'İstanbul Erkek Lisesi', 'Anadolu'),
    (340002, 'Kadıköy Anadolu Lisesi', 'Anadolu'), (350001, 'İzmir Fen Lisesi', 'Fen'),
    (350002, 'Karşıyaka Anadolu Lisesi', 'Anadolu'), (10001, 'Adana Fen Lisesi', 'Fen')
ON CONFLICT DO NOTHING;

INSERT INTO tlisekol (lisekol, adi) VALUES
    (1, 'Fen Lisesi'), (2, 'Anadolu Lisesi'), (3, 'Genel Lise'),
    (4, 'Mesleki ve Teknik Anadolu Lisesi'), (5, 'İmam Hatip Lisesi'), (6, 'Açık Öğretim Lisesi')
ON CONFLICT DO NOTHING;

INSERT INTO tulkekodu (ulkekodu, adi) VALUES
    (1, 'TÜRKİYE'), (2, 'ALMANYA'), (3, 'AZERBAYCAN'), (4, 'KUZEY KIBRIS TÜRK CUMHURİYETİ'),
    (5, 'FRANSA'), (6, 'HOLLANDA'), (7, 'İRAN'), (8, 'SURİYE'), (9, 'TÜRKMENİSTAN')
ON CONFLICT DO NOTHING;

INSERT INTO tgirispuantur (puankod, puanadi) VALUES
    (1, 'SAY'), (2, 'SÖZ'), (3, 'EA'), (4, 'DİL'), (5, 'TYT')
ON CONFLICT DO NOTHING;

INSERT INTO omezuntur (omezkod, omezad) VALUES
    (1, 'Lise Mezunu'), (2, 'Meslek Lisesi Mezunu'), (3, 'Önlisans Mezunu'),
    (4, 'Yurt Dışı Lise Mezunu')
ON CONFLICT DO NOTHING;

INSERT INTO engeltur (engelkod, ad) VALUES
    (0, 'Engeli Yok'), (1, 'Görme Engelli'), (2, 'İşitme Engelli'), (3, 'Ortopedik Engelli'),
    (4, 'Süreğen Hastalık')
ON CONFLICT DO NOTHING;

INSERT INTO ogrtur (ogrtip, adi) VALUES
    (1, 'Normal Öğretim'), (2, 'Normal Öğretim (AKTS)'), (3, 'İkinci Öğretim'),
    (4, 'Uzaktan Öğretim')
ON CONFLICT DO NOTHING;

INSERT INTO tsinif (sirano, sinifadi) VALUES
    (-2, 'Lisans Bilimsel Hazırlık (MTOK)'), (-1, 'Tömer Hazırlık'), (0, 'Yabancı Dil Hazırlık'),
    (1, '1. Sınıf'), (2, '2. Sınıf'), (3, '3. Sınıf'), (4, '4. Sınıf'), (5, '5. Sınıf'),
    (6, '6. Sınıf')
ON CONFLICT DO NOTHING;

INSERT INTO tkangrubu (sirano, adi) VALUES
    (1, '0 Rh+'), (2, '0 Rh-'), (3, 'A Rh+'), (4, 'A Rh-'), (5, 'B Rh+'), (6, 'B Rh-'),
    (7, 'AB Rh+'), (8, 'AB Rh-')
ON CONFLICT DO NOTHING;

-- Teaching language 1 is Turkish (the Tömer preparation); 2-8 foreign languages.
INSERT INTO thazirlikogretimdili (sirano, adi) VALUES
    (1, 'Türkçe'), (2, 'İngilizce'), (3, 'Almanca'), (4, 'Fransızca'), (5, 'Arapça'),
    (6, 'Rusça'), (7, 'İspanyolca'), (8, 'İtalyanca'), (9, 'Diğer')
ON CONFLICT DO NOTHING;

INSERT INTO thazirlikdonemi (sirano, donemadi) VALUES
    (1, 'Güz Dönemi'), (2, 'Bahar Dönemi'), (3, 'Yaz Dönemi')
ON CONFLICT DO NOTHING;

-- 2 needs a completion date, 3 an exemption.
INSERT INTO thazirlikbasaridurumu (sirano, basariadi) VALUES
    (1, 'Devam Ediyor'), (2, 'Başarılı'), (3, 'Muaf'), (4, 'Başarısız')
ON CONFLICT DO NOTHING;

-- 1: no exemption (the reason an exempt student must not keep).
INSERT INTO muafiyetnedeni (sirano, muafnedeni) VALUES
    (0, 'Yok'), (1, 'Muaf Değil'), (2, 'Yabancı Dil Yeterlik Sınavı'),
    (3, 'Uluslararası Dil Belgesi'), (4, 'Önceki Öğrenim')
ON CONFLICT DO NOTHING;

-- Student statuses the post rules name, beside those of the shared code file.
INSERT INTO tdurum (dstat, dadi) VALUES
    (-6, 'Çift Anadal İptal'), (-4, 'Kaydı Silindi (Disiplin)'), (-3, 'Kaydı Silindi (Kendi İsteği)'),
    (-2, 'Kaydı Silindi (Süre)'), (-1, 'Ölüm'), (0, 'Kayıt Yenilemedi'), (6, 'Yatay Geçişle Ayrıldı (Yurt Dışı)'),
    (7, 'İlişiği Kesildi'), (10, 'Geçici Olarak Başka Üniversitede'), (11, 'Değişim Programında'),
    (12, 'Özel Öğrenci'), (13, 'Misafir Öğrenci')
ON CONFLICT DO NOTHING;

RESET ROLE;
