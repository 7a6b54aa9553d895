-- Stand-alone routines of schema belvokogr.
SET ROLE belvokogr;

-- Term of a section: the course's term number (odd autumn, even spring), -1 for a whole-year
-- course, 2 (spring) for summer-school sections (90 and above). NULL for an unknown course.
CREATE FUNCTION belvokogr.donembul(p_dersno text, p_yil numeric, p_subeno numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN f.yildonem = 1 THEN -1
                WHEN p_subeno >= 90 THEN 2
                ELSE coalesce(f.donem, 0) END
      FROM belvokogr.tders f
     WHERE f.dersno = p_dersno AND f.yil = p_yil::integer
$$;

-- 1 when the diploma is issued by the second university (Zarem Teknik Üniversitesi): the
-- university last recorded for the student's diploma (belvokogr.dipkopya_zrm), else faculty
-- codes "12", "35" and "50" in characters 3-4 of the number; 0 otherwise.
CREATE FUNCTION belvokogr.unisor(p_ogrno text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT u.zarem FROM belvokogr.dipuniversite u WHERE u.ogrno = p_ogrno),
                    CASE WHEN substr(p_ogrno, 3, 2) IN ('12', '35', '50') THEN 1 ELSE 0 END)
$$;

RESET ROLE;
