-- UserPack: may a user work on a department's courses.
SET ROLE belvokogr;

-- 1 when KullaniciFak lists the department for the user, else 0.
CREATE OR REPLACE FUNCTION userpack.userderskontrol(p_bolumsirano numeric, p_userno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM belvokogr.kullanicifak k
                              WHERE k.userno = p_userno::integer
                                AND k.bolumsirano = p_bolumsirano::integer) THEN 1 ELSE 0 END
$$;

RESET ROLE;
