# Writes the 256 glyphs of FONT, a gzipped PSF1 file of HEIGHT rows a glyph, to OUTPUT as the
# elements of a C++ array. GLYPHS, a list such as "0x9B=0xBD,0xAF=0xAF", takes the glyphs of those
# codes from the codes after the "=" in OTHER, a font of the same kind.

# The glyphs of a font as hexadecimal digits, two a byte.
function(read_glyphs font variable)
  execute_process(COMMAND gzip -dc ${font} OUTPUT_FILE ${OUTPUT}.psf COMMAND_ERROR_IS_FATAL ANY)
  math(EXPR size "256 * ${HEIGHT}")
  file(READ ${OUTPUT}.psf glyphs OFFSET 4 LIMIT ${size} HEX)
  file(REMOVE ${OUTPUT}.psf)
  set(${variable} ${glyphs} PARENT_SCOPE)
endfunction()

read_glyphs(${FONT} glyphs)
if(GLYPHS)
  read_glyphs(${OTHER} other)
  math(EXPR digits "2 * ${HEIGHT}")
  string(REPLACE "," ";" pairs ${GLYPHS})
  foreach(pair IN LISTS pairs)
    string(REPLACE "=" ";" codes ${pair})
    list(GET codes 0 to)
    list(GET codes 1 from)
    math(EXPR from "${from} * ${digits}")
    math(EXPR to "${to} * ${digits}")
    math(EXPR after "${to} + ${digits}")
    string(SUBSTRING ${other} ${from} ${digits} glyph)
    string(SUBSTRING ${glyphs} 0 ${to} before)
    string(SUBSTRING ${glyphs} ${after} -1 rest)
    set(glyphs ${before}${glyph}${rest})
  endforeach()
endif()
string(REGEX REPLACE "(..)" "0x\\1," glyphs ${glyphs})
file(WRITE ${OUTPUT} "${glyphs}\n")
