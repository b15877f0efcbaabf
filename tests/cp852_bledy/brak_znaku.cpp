// Must not compile: the euro sign has no byte in code page 852.
#include "cp852.hpp"

const std::string_view tekst = naCp852<u8"cena: 5 €">;
