-- Dazevud: the department texts and signatures of diplomas and honour certificates, and the
-- QR images printed on diplomas.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- One row per department and document type (TIP 0 diploma, 1 minor-programme diploma,
-- 2 honour certificate). The texts and signature blocks are RTF in Windows-1254; the widths
-- are the signatures' printed widths in millimetres.
CREATE TABLE bolumdiploma (
    bolumsirano integer NOT NULL,
    tip         integer,
    diptext1    bytea,
    diptext2    bytea,
    dipimza1    bytea,
    dipimza1w   numeric,
    dipimza2    bytea,
    dipimza2w   numeric,
    dipimza3    bytea,
    dipimza3w   numeric,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    UNIQUE (bolumsirano, tip)
);

-- The QR image of a graduate's diploma, written by diplomaqrkoduyaz.
CREATE TABLE diploma_qrkod (
    ogrno varchar(10) PRIMARY KEY,
    qrkod bytea,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

RESET ROLE;
