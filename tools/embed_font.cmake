# Turns a font file into a C++ source holding its bytes: engine code gets them from
# platform::EmbeddedFont() without reading any file at run time.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" len)
math(EXPR size "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "#include <cstddef>\n#include <span>\nnamespace platform {\nnamespace {\nconst unsigned char kFont[${size}] = {${bytes}};\n}\nstd::span<const unsigned char> EmbeddedFont() { return {kFont, ${size}}; }\n}\n")
