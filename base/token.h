// The token type and the one token that every scanner hands over last:
// all a front end needs from the token store.
#pragma once

#include <cstdint>

typedef uint8_t Token;

constexpr Token EOL = 255;  // line end; never stored

extern Token current_token;  // the token produced last
