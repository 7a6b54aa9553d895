-- Graduates (DSTAT 2) of every earlier file: their registrations as graduation processing
-- archives them, for the graduation transcript.
SET ROLE belvokogr;
SET search_path = belvokogr;

INSERT INTO tderskaydi_arsiv (ogrno, dersno, yil, alisbicimi, subeno, dersdurumkodu, gn, harf, ects, alunvkod)
SELECT e.ogrno, e.dersno, e.yil, e.alisbicimi, e.subeno, e.dersdurumkodu, e.gn, e.harf,
       coalesce(f.ects, f.teorik + f.pratik * 0.5), e.alunvkod
  FROM tderskaydi e
  JOIN tders f ON f.dersno = e.dersno AND f.yil = e.yil
  JOIN togrenci o ON o.ogrno = e.ogrno
 WHERE o.dstat = 2;

RESET ROLE;
