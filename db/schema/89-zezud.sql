-- Zezud's messages and announcements: university-wide, per faculty and per department. A
-- message is withdrawn by setting it passive (AKTIF 0) and never deleted. AKTIF: 1 active,
-- 0 passive; TIP: 1 students, 2 teaching staff, 3 both.
SET ROLE belvokogr;

CREATE TABLE belvokogr.unvmesaj (
    aktif integer NOT NULL,
    tip   integer NOT NULL,
    tarih date NOT NULL,
    mesaj varchar(4000) NOT NULL,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE belvokogr.fakmesaj (
    fakno integer NOT NULL,
    aktif integer NOT NULL,
    tip   integer NOT NULL,
    tarih date NOT NULL,
    mesaj varchar(4000) NOT NULL,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX fakmesaj_fakno ON belvokogr.fakmesaj (fakno, tarih);

CREATE TABLE belvokogr.bolmesaj (
    bolumsirano integer NOT NULL,
    aktif       integer NOT NULL,
    tip         integer NOT NULL,
    tarih       date NOT NULL,
    mesaj       varchar(4000) NOT NULL,
    rowid       bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX bolmesaj_bolumsirano ON belvokogr.bolmesaj (bolumsirano, tarih);

RESET ROLE;
