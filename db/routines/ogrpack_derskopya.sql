-- Year-to-year copy of a department's course definitions (Zirud's "Ders KOPYALA").
SET ROLE belvokogr;

-- s: the department's courses in the source year; t: those in the target year. The caller
-- passes both as 0 and reads them back.
CREATE OR REPLACE FUNCTION ogrpack.derskopyatest(p_bolumsirano integer, p_kaynak integer,
                                                 p_hedef integer, INOUT s integer,
                                                 INOUT t integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    SELECT count(*) INTO s FROM belvokogr.tders
     WHERE bolumsirano = p_bolumsirano AND yil = p_kaynak;
    SELECT count(*) INTO t FROM belvokogr.tders
     WHERE bolumsirano = p_bolumsirano AND yil = p_hedef;
END
$$;

-- Copies the department's courses of the source year, with their sections, into the target
-- year, all or nothing. The copies start unlocked; a copied section starts without
-- evaluation values, evaluation state or exam dates, and keeps the rest. The test is made
-- again here, since the years may have changed since the window asked. Runs as the owner
-- for a clerk with Zirud's course copy (right 12) in one of his departments.
CREATE OR REPLACE FUNCTION ogrpack.dersyilkopyala(p_bolumsirano integer, p_kaynak integer,
                                                  p_hedef integer) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_s integer;
    v_t integer;
BEGIN
    IF yetki.oturum_denetlenir() THEN
        PERFORM yetki.gerekli(yetki.hak(3, 12) AND yetki.bolum(p_bolumsirano));
    END IF;
    -- Two copies of one department wait for each other instead of both passing the test.
    PERFORM pg_advisory_xact_lock(hashtext('ogrpack.dersyilkopyala'), p_bolumsirano);
    SELECT d.s, d.t INTO v_s, v_t
      FROM ogrpack.derskopyatest(p_bolumsirano, p_kaynak, p_hedef, 0, 0) d;
    IF coalesce(v_s, 0) <= 0 THEN
        RAISE EXCEPTION 'Kaynak Yılda Ders Bulunamadı.';
    END IF;
    IF v_t > 0 THEN
        RAISE EXCEPTION 'Hedef Yılda Ders Bulundu.';
    END IF;
    BEGIN
        INSERT INTO belvokogr.tders (yil, komiteno, dersno, bolumsirano, havuzno, durumu, adi,
                                     pratik, teorik, yildonem, fakno, name, donem, bdsuygula,
                                     kilit, bolno, derstipi, ects, muftip, yazokulu)
        SELECT p_hedef, d.komiteno, d.dersno, d.bolumsirano, d.havuzno, d.durumu, d.adi,
               d.pratik, d.teorik, d.yildonem, d.fakno, d.name, d.donem, d.bdsuygula,
               0, d.bolno, d.derstipi, d.ects, d.muftip, d.yazokulu
          FROM belvokogr.tders d
         WHERE d.bolumsirano = p_bolumsirano AND d.yil = p_kaynak;
        INSERT INTO belvokogr.sube (dersno, yil, subeno, gn_ao, gn_ss, but_ao, but_ss, flag,
                                    vizekatkisi, vizesayisi, kilit, maxkisi, maxdurum, sicilno,
                                    nextders, birders, birsube, ucrettip, ucretoran, ucretoranpr)
        SELECT s.dersno, p_hedef, s.subeno, -1, -1, -1, -1, '0000000000',
               s.vizekatkisi, s.vizesayisi, 0, s.maxkisi, s.maxdurum, s.sicilno,
               s.nextders, s.birders, s.birsube, s.ucrettip, s.ucretoran, s.ucretoranpr
          FROM belvokogr.sube s
          JOIN belvokogr.tders d ON d.dersno = s.dersno AND d.yil = s.yil
         WHERE d.bolumsirano = p_bolumsirano AND d.yil = p_kaynak;
    EXCEPTION WHEN unique_violation THEN
        RAISE EXCEPTION 'Hedef yılda aynı numaralı bir ders bulunduğundan kopyalama yapılamadı.';
    END;
END
$$;

RESET ROLE;
