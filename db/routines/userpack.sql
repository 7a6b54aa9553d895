-- Package UserPack: what a user may see.
SET ROLE belvokogr;

-- Number of KullaniciFak rows that give the user the department: 1 or more allows, 0 refuses.
CREATE FUNCTION userpack.userogrencikontrol(p_bolumsirano numeric, p_userno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM belvokogr.kullanicifak k
     WHERE k.userno = p_userno::integer AND k.bolumsirano = p_bolumsirano::integer
$$;

RESET ROLE;
