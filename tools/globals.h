// The program's global variables: the colour picker's pointer position and last colour.
#pragma once

#include <cstdint>

#include "platform/screen.h"

/** Reserved at start-up, zeroed at once; written only by the colour picker. */
extern platform::Point* cursorPosition;
extern std::int32_t lastColour;
extern std::int32_t redPart;
extern std::int32_t greenPart;
extern std::int32_t bluePart;
