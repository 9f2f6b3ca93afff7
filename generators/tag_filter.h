// Filter-rule generators of the collection settings: a rule built from a typed tag name.
#pragma once

void GenerateSingleTagFilter();
void GeneratePairedTagFilter();
