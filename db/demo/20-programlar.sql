-- Program rows shared by the demo data and the test fixture: versions, newer copies (none
-- stored), rights masks, StudentDesk's catalogue and the rights groups.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO version (programid, altprogramno, versiyon, program) VALUES
    (2, 0, '1.136', 'StudentDesk.Exe'),
    (3, 0, '1.101', 'Zirud.Exe'),
    (5, 0, '1.013', 'Dized.EXE'),
    (6, 0, '1.001', 'Zezud.EXE'),
    (8, 0, '1.033', 'Dazevud.EXE'),
    (12, 0, '1.026', 'Annexer.Exe');

INSERT INTO verprog (programid, altprogramno, prog, versiyon)
SELECT programid, altprogramno, NULL, versiyon FROM version;

INSERT INTO dorx1.version (verno, programid, altprogramno, progadi, version) VALUES
    (1, 3, NULL, 'Kedrun', 1.66);
INSERT INTO dorx1.verprog (programid, altprogramno, prog) VALUES (3, NULL, NULL);

-- StudentDesk's catalogue is registered; the other programs register theirs at their first
-- logon (their mask row starts empty).
INSERT INTO hak (programid, hak, prgname) VALUES
    (2, '3FFFFFFFFFFC00FF', 'StudentDesk.Exe'),
    (3, '0000000000000000', 'Zirud.Exe'),
    (5, '0000000000000000', 'Dized.EXE'),
    (6, '0000000000000000', 'Zezud.EXE'),
    (8, '0000000000000000', 'Dazevud.EXE');

INSERT INTO hakstr (programid, hakstr, sirano) VALUES
    (2, 'Yeni Ögrenci Girişi Yapılabilsin', 0),
    (2, 'Öğrenci Ders Bilgilerine Girebilsin', 1),
    (2, 'Yeni Ögrenci Kaydı Açabilsin', 2),
    (2, 'Belge Şekillerini Düzenleyebilsin', 3),
    (2, 'Tek Ders Girişi Yapabilsin', 4),
    (2, 'Staj Not Girişi Yapabilsin', 5),
    (2, 'Ek Sınav 1 Not Girişi Yapabilsin', 6),
    (2, 'Ek Sınav 2 Not Girişi Yapabilsin', 7),
    (2, '-', 8),
    (2, '-', 9),
    (2, '-', 10),
    (2, '-', 11),
    (2, '-', 12),
    (2, '-', 13),
    (2, '-', 14),
    (2, '-', 15),
    (2, '-', 16),
    (2, '-', 17),
    (2, 'Osym Kayıtlarını Yapabilsin', 18),
    (2, 'Ösym Kayıt Listelerini Alabilsin', 19),
    (2, 'Belge Öğrenci Belge Şeklini Düzenleyebilsin', 20),
    (2, 'Belge Askerlik Belge Şeklini Düzenleyebilsin', 21),
    (2, 'Belge Not Durum Belge Şeklini Düzenleyebilsin', 22),
    (2, 'Belge Transkript Şeklini Düzenleyebilsin', 23),
    (2, 'Belge Transkript Arka Sayfa Şeklini Düzenleyebilsin', 24),
    (2, 'Öğrenciye Ders Ekleyebilsin', 25),
    (2, 'Öğrenciden Ders Silebilsin', 26),
    (2, 'Öğrenci Genel Bilgilerini Kullanabilsin', 27),
    (2, 'Öğrenci Belgelerini Kullanabilsin', 28),
    (2, 'Öğrenci ile ilgili diğer işlemleri yapabilsin', 29),
    (2, 'Öğrenci Derse ait harfleri değiştirebilsin', 30),
    (2, 'Öğrenci Derse ait durumları değiştirebilsin', 31),
    (2, 'Öğrenci Derse ait Geçme Notunu değiştirebilsin', 32),
    (2, 'Öğrenci Derslere ait Notları değiştirebilsin', 33),
    (2, 'Öğrenci Harçları Değiştirebilsin', 34),
    (2, 'Öğrenci Yönetim Kurulu Kararlarını işleyebilsin', 35),
    (2, 'Öğrenci Dazevud Hazırlayabilsin', 36),
    (2, 'Öğrenci Transkript arka yüzünü yazdırabilsin', 37),
    (2, 'Öğrenci Transkript ön yüzünü yazdırabilsin', 38),
    (2, 'Öğrenci Not durum belgesi yazdırabilsin', 39),
    (2, 'Öğrenci Askerlik belgesi yazdırabilsin', 40),
    (2, 'Öğrenci Belgesi yazdırabilsin', 41),
    (2, 'Öğrenci Fotoğraflarını görebilsin', 42),
    (2, 'Öğrenci Komite derslerine not yazabilsin', 43),
    (2, 'Öğrenci Hazırlık derslerine not yazabilsin', 44),
    (2, 'Öğrenci Hizmetlerini kilitleyebilsin', 45),
    (2, 'Öğrenci web üzerine not yazabilsin', 46),
    (2, 'Öğrenci işlerine not yazabilsin', 47),
    (2, 'Öğrenci Ders Kilidi Açabilsin', 48),
    (2, 'Öğrenci Şube Kilidi Açabilsin', 49),
    (2, 'Öğrenci Not Kilidi Açabilsin', 50),
    (2, 'Öğrenci Harç Bilgilerini Değiştirebilsin', 51),
    (2, 'Öğrenci Harç Tahakkuk-Ödeme bilgilerini Görebilsin', 52),
    (2, 'Öğrenci Harç Tahakkuk-Ödeme bilgilerini Değiştirebilsin', 53),
    (2, 'Öğrenci Yönetim Kurulu Kararlarını Değiştirebilsin', 54),
    (2, 'Öğrenci Harç Dönemlerini Toplu Kopyalayabilsin', 55),
    (2, 'Bağıl Değerlendirme Düzeltmesi  Yapabilsin', 56),
    (2, 'Şartlı Geçer Bilgisini Değiştirebilsin', 57),
    (2, 'Edö Dersine Not Girişi Yapabilsin', 58),
    (2, 'Ders Bağıl Değerlendirmesi Yapabilsin', 59),
    (2, 'BDS Genel Değerlerine Müdahale Edebilsin', 60),
    (2, 'Öğrenci Üzerine Toplu Danışman Atayabilsin', 61);

-- Group 1: every right of every program. Group 2: clerk; in StudentDesk rights 2, 26, 28-34,
-- 38-43 (course record, adding courses, grades, printing documents; no "Belge Düzenleme",
-- no lock switches), in Zirud rights 1, 3 and 10.
INSERT INTO hakgurupdetay (programid, hakgurupno, hak) VALUES
    (2, 1, '3FFFFFFFFFFC00FF'),
    (3, 1, '0000000000FFFFEF'),
    (5, 1, '00000000000000FF'),
    (6, 1, '0000000000000007'),
    (8, 1, '00000000000007FF'),
    (12, 1, '0000000000000001'),
    (2, 2, '000007E3FA000002'),
    (3, 2, '0000000000000205'),
    (6, 2, '0000000000000001');

RESET ROLE;
