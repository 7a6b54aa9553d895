-- Package GENEL: grading of the special exams. Each function takes the score and the course's
-- department and returns letter x 100 + status: the letter code of the department's letter
-- type (belvokogr.harfdeger) and the course status (3 failed, 2 passed). A result of 100 or
-- less carries no letter: departments that grade by pass grade, and failed pass/fail courses.
SET ROLE belvokogr;

-- p_gecmeli 1: a pass/fail course (internship, EDÖ): "G" with status 2 at 60 or more, else
-- status 3 without a letter.
CREATE FUNCTION genel.notkodu(p_not numeric, p_bolumsirano numeric, p_gecmeli integer)
RETURNS integer LANGUAGE plpgsql STABLE AS $$
DECLARE
    z record;
    h record;
    s numeric := round(p_not);
BEGIN
    IF p_not IS NULL OR p_not < 0 OR p_not > 100 THEN
        RAISE EXCEPTION 'Not 0 ile 100 arasında olmalıdır: %', coalesce(p_not::text, '');
    END IF;
    SELECT b.notharf, b.hrftip, b.baraj INTO z FROM belvokogr.zirud b
     WHERE b.bolumsirano = p_bolumsirano::integer;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Bölüm bulunamadı: %', coalesce(p_bolumsirano::text, '');
    END IF;
    IF p_gecmeli = 1 THEN
        IF s < 60 THEN
            RETURN 3;
        END IF;
        SELECT d.no INTO h FROM belvokogr.harfdeger d WHERE d.harftip = z.hrftip AND d.harf = 'G';
        RETURN coalesce(h.no, 0) * 100 + 2;
    END IF;
    IF z.notharf <> 1 THEN
        RETURN CASE WHEN s >= z.baraj THEN 2 ELSE 3 END;
    END IF;
    SELECT d.no, d.katsayi INTO h FROM belvokogr.harfdeger d
     WHERE d.harftip = z.hrftip AND s BETWEEN d.altsinir AND d.ustsinir
     ORDER BY d.no LIMIT 1;
    IF h.no IS NULL THEN
        RAISE EXCEPTION 'Bu not için harf tanımlanmamış: %', p_not;
    END IF;
    RETURN h.no * 100 + CASE WHEN h.katsayi >= 1 THEN 2 ELSE 3 END;
END
$$;

-- Single-course exam.
CREATE FUNCTION genel.tekdersharflendir(p_not numeric, p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT genel.notkodu(p_not, p_bolumsirano, 0) $$;

-- Internship.
CREATE FUNCTION genel.stajharflendir(p_not numeric, p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT genel.notkodu(p_not, p_bolumsirano, 1) $$;

-- First and second extra exams.
CREATE FUNCTION genel.ek1harflendir(p_not numeric, p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT genel.notkodu(p_not, p_bolumsirano, 0) $$;

CREATE FUNCTION genel.ek2harflendir(p_not numeric, p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT genel.notkodu(p_not, p_bolumsirano, 0) $$;

-- The EDÖ course (pass/fail).
CREATE FUNCTION genel.edoharflendir(p_not numeric, p_bolumsirano numeric) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT genel.notkodu(p_not, p_bolumsirano, 1) $$;

RESET ROLE;
