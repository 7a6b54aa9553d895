-- Schema of the stored package ogrpack.
CREATE SCHEMA ogrpack AUTHORIZATION belvokogr;
