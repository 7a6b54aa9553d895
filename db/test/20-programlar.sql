-- The same program rows as the demo data.
\ir ../demo/20-programlar.sql
