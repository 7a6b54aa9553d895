-- Stand-alone routine of the diploma information form: which university issues a diploma.
SET ROLE belvokogr;

-- k 1: the second university issues the student's diploma: its Dazevud row is copied to
-- Dazevud_ZRM (replacing an earlier copy); k 0: this university does, and a copy is removed;
-- both record the choice, which unisor answers from then on. k 2: nothing.
CREATE OR REPLACE FUNCTION belvokogr.dipkopya_zrm(p_ogrno text, p_k numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_k IS NULL OR p_k NOT IN (0, 1, 2) THEN
        RAISE EXCEPTION 'Üniversite seçimi 0, 1 ya da 2 olmalıdır.';
    END IF;
    IF p_k = 2 THEN
        RETURN;
    END IF;
    IF p_k = 1 AND NOT EXISTS (SELECT 1 FROM belvokogr.dazevud d WHERE d.ogrno = p_ogrno) THEN
        RAISE EXCEPTION 'Öğrencinin diploma kaydı bulunamadı: %', coalesce(p_ogrno, '');
    END IF;
    DELETE FROM belvokogr.dazevud_zrm z WHERE z.ogrno = p_ogrno;
    IF p_k = 1 THEN
        INSERT INTO belvokogr.dazevud_zrm SELECT d.* FROM belvokogr.dazevud d WHERE d.ogrno = p_ogrno;
    END IF;
    INSERT INTO belvokogr.dipuniversite (ogrno, zarem) VALUES (p_ogrno, p_k::integer)
    ON CONFLICT (ogrno) DO UPDATE SET zarem = excluded.zarem, kullanici = current_user, tarih = now();
END
$$;

RESET ROLE;
