// The notice line and the debug line.
#pragma once

void DrawNotice();
void DrawDebugLine();
