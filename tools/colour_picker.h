// The screen colour picker: the colour under the pointer, every tick of the timer.
#pragma once

void PickScreenColour();
/** Bound to the colour label's message event and the swatch's left press; they do nothing. */
void IgnoreColourLabelMessage();
void IgnoreSwatchPress();
