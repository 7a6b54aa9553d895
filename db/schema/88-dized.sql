-- Dized: the course status its grade-status document puts with the exemptions (a grade that a
-- retake has superseded). The code list may already hold it.
SET ROLE belvokogr;
SET search_path = belvokogr;

-- The status names the transcript's back side explains are longer than the first list's.
ALTER TABLE dersdurumtip ALTER COLUMN tipadi TYPE varchar(100);
INSERT INTO dersdurumtip (tip, tipadi) VALUES
    (10, 'Ders tekrar alındı (Bu not geçerliliğini kaybetmiştir)')
ON CONFLICT DO NOTHING;

RESET ROLE;
