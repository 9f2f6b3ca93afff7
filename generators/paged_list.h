// Paged-list generators: a list block built from the items-per-page and group-size boxes.
#pragma once

void GenerateArticleList();
void GenerateSoftwareList();
