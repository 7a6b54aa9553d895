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
-- upper-cased in ASCII only, as the logon does, and compared in the column's own collation so
-- that the unique index finds the row.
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

-- ---------------------------------------------------------------------------------------------
-- Helpers for the guard triggers and the checking routines (shared by zz_yetki_*.sql).
SET ROLE belvokogr;

-- True when a SECURITY DEFINER routine must check its caller: every login but the schema
-- owner and the administrators (loaders and test set-up), Kedrun's account included, which
-- has no user row and so passes no rule.
CREATE FUNCTION yetki.arayan_denetlenir() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT NOT r.rolsuper AND r.rolname <> 'belvokogr'
                       FROM pg_catalog.pg_roles r WHERE r.rolname = session_user), true)
$$;

-- The columns whose values differ between a row's old and new form (to_jsonb of OLD and NEW).
CREATE FUNCTION yetki.degisenler(p_eski jsonb, p_yeni jsonb) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(array_agg(n.key ORDER BY n.key), '{}')
      FROM jsonb_each(p_yeni) n
     WHERE n.value IS DISTINCT FROM p_eski -> n.key
$$;

RESET ROLE;
