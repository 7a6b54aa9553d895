-- Success figures of a course section for Dized's success-rate list: how many of the section's
-- registrations passed (2, 11, 12, 17) and failed (3, 18). A course still under way (1), an
-- exemption or a superseded grade counts in neither, so a section still being taught totals 0.
CREATE SCHEMA IF NOT EXISTS genel AUTHORIZATION belvokogr;
SET ROLE belvokogr;

CREATE OR REPLACE FUNCTION genel.dersgecen(p_dersno text, p_yil numeric, p_subeno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM belvokogr.tderskaydi e
     WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.subeno = p_subeno::integer
       AND e.dersdurumkodu IN (2, 11, 12, 17)
$$;

CREATE OR REPLACE FUNCTION genel.derskalan(p_dersno text, p_yil numeric, p_subeno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM belvokogr.tderskaydi e
     WHERE e.dersno = p_dersno AND e.yil = p_yil::integer AND e.subeno = p_subeno::integer
       AND e.dersdurumkodu IN (3, 18)
$$;

CREATE OR REPLACE FUNCTION genel.derstoplam(p_dersno text, p_yil numeric, p_subeno numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT genel.dersgecen(p_dersno, p_yil, p_subeno) + genel.derskalan(p_dersno, p_yil, p_subeno)
$$;

RESET ROLE;
