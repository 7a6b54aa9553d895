-- Kedrun's own database account. It logs on with its password as given (no derived form)
-- and is not in the staff group: it may do only what Kedrun's statements and routines need.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kedrx') THEN
        CREATE ROLE kedrx LOGIN;
    END IF;
END
$$;
REVOKE belvok_staff FROM kedrx;

SET ROLE belvokogr;
GRANT USAGE ON SCHEMA belvokogr, dorx1, ogrpack TO kedrx;
-- Version check and self-update.
GRANT SELECT ON dorx1.version, dorx1.verprog TO kedrx;
-- Lateral-transfer origin (counted, then inserted and read back).
GRANT SELECT, INSERT ON dorx1.yatay_gelisler TO kedrx;
-- Military sendings.
GRANT SELECT, INSERT ON belvokogr.taskerlik TO kedrx;
GRANT SELECT ON dorx1.askerlik_red_nedenleri TO kedrx;
-- Transcript status, note and sending.
GRANT SELECT ON belvokogr.kedrun TO kedrx;
GRANT SELECT, INSERT, UPDATE ON dorx1.transogrenci, dorx1.transaciklama TO kedrx;
-- Leaves (the grid edits rows; nothing is deleted).
GRANT SELECT, INSERT, UPDATE ON belvokogr.tizin TO kedrx;
-- The student's name, faculty and department, and the identity update.
GRANT SELECT (ogrno, adi, soyad, fakultesi, bolumu, vatandaslikno, cinsiyeti)
    ON belvokogr.togrenci TO kedrx;
GRANT UPDATE (mahkoy, cilt, hane, sayfa, babaadi, anaadi, dogumyeri, dogtar, ilkod, ilcekod,
              cinsiyeti, adres1, adres2, adresilkod, adresilce)
    ON belvokogr.togrenci TO kedrx;
GRANT SELECT ON belvokogr.fakulte, belvokogr.zirud, belvokogr.tilce TO kedrx;
GRANT SELECT (username, adsoyad) ON belvokogr.kullanici TO kedrx;
RESET ROLE;
