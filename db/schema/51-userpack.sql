-- Schema of the stored package userpack.
CREATE SCHEMA userpack AUTHORIZATION belvokogr;
