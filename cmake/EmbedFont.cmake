# Writes the 256 glyphs of FONT, a gzipped PSF1 file of HEIGHT rows a glyph, to OUTPUT as the
# elements of a C++ array.
execute_process(COMMAND gzip -dc ${FONT} OUTPUT_FILE ${OUTPUT}.psf COMMAND_ERROR_IS_FATAL ANY)
math(EXPR size "256 * ${HEIGHT}")
file(READ ${OUTPUT}.psf glyphs OFFSET 4 LIMIT ${size} HEX)
file(REMOVE ${OUTPUT}.psf)
string(REGEX REPLACE "(..)" "0x\\1," glyphs ${glyphs})
file(WRITE ${OUTPUT} "${glyphs}\n")
