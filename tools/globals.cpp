#include "tools/globals.h"

platform::Point* cursorPosition = nullptr;
std::int32_t lastColour = 0;
std::int32_t redPart = 0;
std::int32_t greenPart = 0;
std::int32_t bluePart = 0;
