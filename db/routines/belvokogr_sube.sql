-- A registration moves only to a section that exists for its course and year: one in no
-- section would fall out of every grade sheet, section lock and statistic. Checked when the
-- section number changes (Dized's section window is its writer).
SET ROLE belvokogr;

CREATE OR REPLACE FUNCTION belvokogr.tderskaydi_subekontrol() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM belvokogr.sube s
                    WHERE s.dersno = NEW.dersno AND s.yil = NEW.yil AND s.subeno = NEW.subeno) THEN
        RAISE EXCEPTION 'Şube bulunamadı: % / % / %', NEW.dersno, NEW.yil, coalesce(NEW.subeno::text, '');
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS tderskaydi_subekontrol ON belvokogr.tderskaydi;
CREATE TRIGGER tderskaydi_subekontrol BEFORE UPDATE OF subeno ON belvokogr.tderskaydi
    FOR EACH ROW WHEN (NEW.subeno IS DISTINCT FROM OLD.subeno)
    EXECUTE FUNCTION belvokogr.tderskaydi_subekontrol();

RESET ROLE;
