// Must not compile: a UTF-8 lead byte with no continuation byte after it.
#include "cp852.hpp"

const std::string_view tekst = naCp852<u8"ucięte: \xC5">;
