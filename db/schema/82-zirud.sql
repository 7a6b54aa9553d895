-- Zirud's tables: course pools, prerequisite rules, staff titles; and the guards that keep
-- courses and sections from being deleted or renumbered under the rows that point at them.
CREATE SCHEMA IF NOT EXISTS perbelvok AUTHORIZATION belvokogr;
SET ROLE belvokogr;
SET search_path = belvokogr;

-- Course pools: a course belongs to pool p when its TDers row has HAVUZNO = p. Pool numbers
-- are drawn over all faculties. GENEL 1: a pool the pools window created.
CREATE TABLE dershavuzu (
    havuzno  integer PRIMARY KEY,
    havuzadi varchar(50),
    genel    integer,
    fakno    integer,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Prerequisite rules, one row per condition. SART holds the accepted letters' numbers, each
-- quoted, SARTA the letters; SART1 0 must be passed, 1 no condition on the grade; SARTV 0 all
-- conditions of the course must hold, 1 one suffices.
CREATE TABLE kural1 (
    yil     integer,
    bolumid varchar(6),
    dersno  varchar(7),
    sdersno varchar(7),
    sart    varchar(200),
    sarta   varchar(200),
    sart1   integer,
    sartv   integer,
    rowid   bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX kural1_ders ON kural1 (bolumid, dersno, yil);

-- Staff titles ("Prof. Dr.").
CREATE TABLE IF NOT EXISTS perbelvok.unvan (
    unvanno  integer PRIMARY KEY,
    unvanadi varchar(50) NOT NULL,
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A course with sections or registrations can be neither deleted nor given another number or
-- year: StudentDesk registers and grades students in it by that key. A new section or
-- registration holds the course row until it commits; under READ COMMITTED the check, made
-- after the wait for it, sees it. A transaction snapshot (REPEATABLE READ, SERIALIZABLE) may be
-- older than that commit, so there the change is refused.
CREATE FUNCTION belvokogr.tders_koru() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND NEW.dersno = OLD.dersno AND NEW.yil = OLD.yil THEN
        RETURN NEW;
    END IF;
    IF EXISTS (SELECT 1 FROM belvokogr.sube s WHERE s.dersno = OLD.dersno AND s.yil = OLD.yil)
       OR EXISTS (SELECT 1 FROM belvokogr.tderskaydi k
                   WHERE k.dersno = OLD.dersno AND k.yil = OLD.yil) THEN
        IF TG_OP = 'DELETE' THEN
            RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = format(
                'Dersin şubeleri ya da öğrenci kayıtları olduğundan ders silinemez: %s / %s',
                OLD.dersno, OLD.yil);
        END IF;
        RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = format(
            'Dersin şubeleri ya da öğrenci kayıtları olduğundan ders numarası ve yılı değiştirilemez: %s / %s',
            OLD.dersno, OLD.yil);
    END IF;
    IF current_setting('transaction_isolation') <> 'read committed' THEN
        IF TG_OP = 'DELETE' THEN
            RAISE EXCEPTION USING ERRCODE = '0A000', MESSAGE = format(
                'Ders ancak READ COMMITTED yalıtım düzeyinde silinebilir: %s / %s',
                OLD.dersno, OLD.yil);
        END IF;
        RAISE EXCEPTION USING ERRCODE = '0A000', MESSAGE = format(
            'Ders numarası ve yılı ancak READ COMMITTED yalıtım düzeyinde değiştirilebilir: %s / %s',
            OLD.dersno, OLD.yil);
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER tders_koru BEFORE DELETE OR UPDATE OF dersno, yil ON tders
    FOR EACH ROW EXECUTE FUNCTION belvokogr.tders_koru();

-- A new section (or one moved to another course or year) holds its course's row until it
-- commits, so that a delete or renumber of the course waits and then sees the section; a
-- course that such a change took away first is not found. Runs as the owner: locking a row
-- needs more than the clerk's reading of courses.
CREATE FUNCTION belvokogr.sube_dersi() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND (NEW.dersno, NEW.yil) = (OLD.dersno, OLD.yil) THEN
        RETURN NEW;
    END IF;
    PERFORM 1 FROM belvokogr.tders f WHERE f.dersno = NEW.dersno AND f.yil = NEW.yil
        FOR KEY SHARE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ders bulunamadı: % / %', NEW.dersno, NEW.yil;
    END IF;
    RETURN NEW;
END
$$;

-- A section with registered students can be neither deleted nor given another number (or
-- course and year): its registrations would be left pointing at a section without a row, which
-- counts as open, and so out from under the section's lock.
-- As for courses, only under READ COMMITTED: a transaction snapshot may be older than the
-- commit of a registration or move that held the section's row.
CREATE FUNCTION belvokogr.sube_koru() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND (NEW.dersno, NEW.yil, NEW.subeno) = (OLD.dersno, OLD.yil, OLD.subeno) THEN
        RETURN NEW;
    END IF;
    IF EXISTS (SELECT 1 FROM belvokogr.tderskaydi k
                WHERE k.dersno = OLD.dersno AND k.yil = OLD.yil AND k.subeno = OLD.subeno) THEN
        IF TG_OP = 'DELETE' THEN
            RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = format(
                'Şubede kayıtlı öğrenci olduğundan şube silinemez: %s / %s / %s',
                OLD.dersno, OLD.yil, OLD.subeno);
        END IF;
        RAISE EXCEPTION USING ERRCODE = '23503', MESSAGE = format(
            'Şubede kayıtlı öğrenci olduğundan şube numarası değiştirilemez: %s / %s / %s',
            OLD.dersno, OLD.yil, OLD.subeno);
    END IF;
    IF current_setting('transaction_isolation') <> 'read committed' THEN
        IF TG_OP = 'DELETE' THEN
            RAISE EXCEPTION USING ERRCODE = '0A000', MESSAGE = format(
                'Şube ancak READ COMMITTED yalıtım düzeyinde silinebilir: %s / %s / %s',
                OLD.dersno, OLD.yil, OLD.subeno);
        END IF;
        RAISE EXCEPTION USING ERRCODE = '0A000', MESSAGE = format(
            'Şube numarası ancak READ COMMITTED yalıtım düzeyinde değiştirilebilir: %s / %s / %s',
            OLD.dersno, OLD.yil, OLD.subeno);
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER sube_koru BEFORE DELETE OR UPDATE OF dersno, yil, subeno ON sube
    FOR EACH ROW EXECUTE FUNCTION belvokogr.sube_koru();
CREATE TRIGGER sube_dersi BEFORE INSERT OR UPDATE OF dersno, yil ON sube
    FOR EACH ROW EXECUTE FUNCTION belvokogr.sube_dersi();

RESET ROLE;
