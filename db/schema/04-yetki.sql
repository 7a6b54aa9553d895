-- Rules for what a clerk may write (functions in db/routines/yetki.sql).
CREATE SCHEMA yetki AUTHORIZATION belvokogr;
