-- Board decisions and disciplinary penalties of students (shared: the decisions window edits
-- them, the diploma supplement counts a student's penalties).
SET ROLE belvokogr;

CREATE TABLE IF NOT EXISTS belvokogr.tceza (
    ogrno    varchar(10),
    yerno    integer,
    cezano   double precision,
    bastar   date,
    bittar   date,
    kartar   date,
    karsay   varchar(40),
    aciklama varchar(200),
    rowid    bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
