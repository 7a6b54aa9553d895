-- A registration moves only to a section that exists for its course and year: one in no
-- section would fall out of every grade sheet, section lock and statistic. Checked when the
-- section number changes (Dized's section window is its writer). The section's row is held
-- until the move commits, so that a delete or renumber of it waits and then sees the student
-- there; one that committed first has taken the row away, and the move is refused. Runs as the
-- owner: locking a row needs more than the clerk's reading of sections.
SET ROLE belvokogr;

CREATE OR REPLACE FUNCTION belvokogr.tderskaydi_subekontrol() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM 1 FROM belvokogr.sube s
      WHERE s.dersno = NEW.dersno AND s.yil = NEW.yil AND s.subeno = NEW.subeno
        FOR KEY SHARE;
    IF NOT FOUND THEN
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
