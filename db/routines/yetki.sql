-- Schema yetki: what the database lets a clerk write, read from the same tables the programs'
-- rights component reads. Every clerk logs on with his own account, so these rules, not the
-- programs, are what stands between a clerk with any client and the data. The guard triggers
-- and the routines that act beyond the caller's rows (files zz_yetki_*.sql) call them; each
-- is a few index lookups.
--
-- Identity is session_user: inside a SECURITY DEFINER routine current_user is the owner, while
-- session_user stays the clerk who called it.
SET ROLE belvokogr;

-- True when the statement runs with a clerk's own privileges (a member of the staff group).
-- The schema owner (and so every SECURITY DEFINER routine, which checks its caller itself), the
-- administrator and Kedrun's account, which its grants alone limit, are not guarded here.
CREATE FUNCTION yetki.denetlenir() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT NOT r.rolsuper AND pg_catalog.pg_has_role(r.oid, 'belvok_staff', 'MEMBER')
                       FROM pg_catalog.pg_roles r WHERE r.rolname = current_user), false)
$$;

-- The logged-on clerk's user number; NULL for a login without a user row. The name is
-- upper-cased in ASCII, as the logon does, and compared in the column's own collation, so
-- that the unique index on the name serves (here and in yetki.maske).
CREATE FUNCTION yetki.kullanici_no() RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT k.userno FROM belvokogr.kullanici k
     WHERE k.username = (upper(session_user::text COLLATE "C") COLLATE "default")
$$;

-- The clerk's rights mask for a program, as the rights component reads it: his own
-- KullaniciHak row replaces his group's row completely.
CREATE FUNCTION yetki.maske(p_program integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT h.hak FROM belvokogr.kullanicihak h
          WHERE h.programid = p_program AND h.userno = k.userno),
        (SELECT g.hak FROM belvokogr.hakgurupdetay g
          WHERE g.programid = p_program AND g.hakgurupno = k.hakgurupno))
      FROM belvokogr.kullanici k
     WHERE k.username = (upper(session_user::text COLLATE "C") COLLATE "default")
$$;

-- True when the rights mask grants right p_hak (1 to 64): bit p_hak - 1 of the 16 hexadecimal
-- digits, most significant first. A guard that tests several rights of one program reads the
-- mask once and tests it here.
CREATE FUNCTION yetki.maskede(p_maske text, p_hak integer) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_maske ~ '^[0-9A-Fa-f]{16}$' AND p_hak BETWEEN 1 AND 64
                THEN substr(('x' || p_maske)::bit(64)::text, 65 - p_hak, 1) = '1'
                ELSE false END
$$;

-- True when the clerk holds right p_hak of program p_program. No user row or no mask: no right.
CREATE FUNCTION yetki.hak(p_program integer, p_hak integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT yetki.maskede(yetki.maske(p_program), p_hak)
$$;

-- True when the clerk holds at least one of the rights.
CREATE FUNCTION yetki.haklardan(p_program integer, VARIADIC p_haklar integer[]) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce(bool_or(yetki.hak(p_program, h)), false) FROM unnest(p_haklar) h
$$;

-- True when the department (BolumSiraNo) is listed for the clerk in KullaniciFak. The user
-- number is looked up once, not again for every row the scan reads.
CREATE FUNCTION yetki.bolum(p_bolumsirano integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM belvokogr.kullanicifak f
                    WHERE f.userno = (SELECT yetki.kullanici_no()) AND f.bolumsirano = p_bolumsirano)
$$;

-- True when the student's department (TOgrenci.BOLUMU) is the clerk's (one statement: the
-- guards ask it on every write of a student's row).
CREATE FUNCTION yetki.ogrenci(p_ogrno text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM belvokogr.togrenci o
                     JOIN belvokogr.kullanicifak f ON f.bolumsirano = o.bolumu
                    WHERE o.ogrno = p_ogrno AND f.userno = (SELECT yetki.kullanici_no()))
$$;

-- True when one of the clerk's departments belongs to the faculty.
CREATE FUNCTION yetki.fakulte(p_fakno integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM belvokogr.kullanicifak k
                     JOIN belvokogr.zirud z ON z.bolumsirano = k.bolumsirano
                    WHERE k.userno = (SELECT yetki.kullanici_no()) AND z.fakno = p_fakno)
$$;

-- A refused write: SQLSTATE 42501 with the sentence the clerk reads.
CREATE FUNCTION yetki.red(p_mesaj text DEFAULT 'Bu işlem için yetkiniz yok.') RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = p_mesaj;
END
$$;

-- Refuses unless the condition holds; the guards' one-line form.
CREATE FUNCTION yetki.gerekli(p_kosul boolean, p_mesaj text DEFAULT 'Bu işlem için yetkiniz yok.')
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF NOT coalesce(p_kosul, false) THEN
        RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = p_mesaj;
    END IF;
END
$$;

RESET ROLE;

-- ---------------------------------------------------------------------------------------
-- Helpers of the guards on the students' rows (zz_yetki_ogrenci.sql), for any guard.
SET ROLE belvokogr;

-- The clerk's rights string for a program, as the shell holds it: character n is right n;
-- 64 '0' without a user row or a mask.
CREATE FUNCTION yetki.haklar(p_program integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN m ~ '^[0-9A-Fa-f]{16}$' THEN reverse(('x' || m)::bit(64)::text)
                ELSE repeat('0', 64) END
      FROM (SELECT yetki.maske(p_program) AS m) s
$$;

-- True when a rights string grants every one of the rights.
CREATE FUNCTION yetki.dizide(p_dizi text, VARIADIC p_haklar integer[]) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(bool_and(h BETWEEN 1 AND 64 AND substr(p_dizi, h, 1) = '1'), false)
      FROM unnest(p_haklar) h
$$;

-- True when the clerk holds every one of the rights of the program (one read of his mask):
-- the rights a path needs together, the window's own right and the controls' on the way.
CREATE FUNCTION yetki.hepsi(p_program integer, VARIADIC p_haklar integer[]) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT yetki.dizide(yetki.haklar(p_program), VARIADIC p_haklar)
$$;

-- True when a SECURITY DEFINER routine must check its caller: every login but the schema
-- owner and the administrators (loaders and test set-up). Kedrun's account is checked too: it
-- has no user row and so passes no rule.
CREATE FUNCTION yetki.oturum_denetlenir() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT NOT r.rolsuper AND r.rolname <> 'belvokogr'
                       FROM pg_catalog.pg_roles r WHERE r.rolname = session_user), true)
$$;

-- Inside a SECURITY DEFINER routine: refuses a clerk's call unless the condition holds; other
-- sessions (owner, administrators, loaders) pass.
CREATE FUNCTION yetki.oturum_gerekli(p_kosul boolean,
                                     p_mesaj text DEFAULT 'Bu işlem için yetkiniz yok.')
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF yetki.oturum_denetlenir() AND NOT coalesce(p_kosul, false) THEN
        RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = p_mesaj;
    END IF;
END
$$;

-- The columns whose values differ between two versions of a row (to_jsonb(OLD), to_jsonb(NEW)),
-- the row id aside: what an update changes, whatever its SET list repeats.
CREATE FUNCTION yetki.degisen(p_eski jsonb, p_yeni jsonb) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(array_agg(n.k ORDER BY n.k), '{}')
      FROM jsonb_each(p_yeni) n(k, v)
     WHERE n.k <> 'rowid' AND n.v IS DISTINCT FROM p_eski -> n.k
$$;

-- The rights component's catalogue registration at start-up, in one call: when the program's
-- mask row differs from the mask the program carries, the row takes the mask and the program's
-- file name and the program's catalogue lines are written afresh (p_satirlar: the lines in
-- order, a JSON array of texts; empty lines are skipped, each keeps its index from 0), all in
-- the call's one transaction. Clerks have no write on Hak and HakStr themselves: a table-level
-- write would let one of them lock a table every colleague's start-up reads. Any staff login
-- may call it, as every start-up registers before it reads who is logged on (a login without a
-- user row too, which is then told so). A mask row another session is registering now is left
-- to that session, without waiting: if that one does not commit, a later start registers
-- again. No row for the program: nothing to compare with, nothing is written. A catalogue has
-- at most 64 lines, one a right: more are refused before anything is read or written.
CREATE FUNCTION yetki.katalog_kaydet(p_program integer, p_hak text, p_prgname text,
                                     p_satirlar jsonb)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_hak text;
BEGIN
    IF jsonb_typeof(p_satirlar) = 'array' AND jsonb_array_length(p_satirlar) > 64 THEN
        RAISE EXCEPTION 'Hak kataloğu en çok 64 satır alır.';
    END IF;
    -- Read first without a lock: an unchanged catalogue (every start but the first after a
    -- program update) writes nothing, not even a row lock.
    SELECT h.hak INTO v_hak FROM belvokogr.hak h WHERE h.programid = p_program;
    IF NOT FOUND OR v_hak IS NOT DISTINCT FROM p_hak THEN
        RETURN;
    END IF;
    SELECT h.hak INTO v_hak FROM belvokogr.hak h WHERE h.programid = p_program
       FOR UPDATE SKIP LOCKED;
    IF NOT FOUND OR v_hak IS NOT DISTINCT FROM p_hak THEN
        RETURN;
    END IF;
    UPDATE belvokogr.hak SET hak = p_hak, prgname = p_prgname WHERE programid = p_program;
    DELETE FROM belvokogr.hakstr WHERE programid = p_program;
    INSERT INTO belvokogr.hakstr (programid, hakstr, sirano)
    SELECT p_program, s.satir, s.i - 1
      FROM jsonb_array_elements_text(p_satirlar) WITH ORDINALITY s(satir, i)
     WHERE coalesce(s.satir, '') <> ''
     ORDER BY s.i;
END
$$;

RESET ROLE;
