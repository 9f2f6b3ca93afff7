// Start-up and end of the run.
#pragma once

int StartProgram();
void ReserveGlobals();
void ReleaseGlobals();
