// The automap's symbol painters, its marker rectangles and their labels.
#pragma once

#include <cstdint>

// The symbol of a special floor cell: pits, plates, no-floor cells, door bars and marker blocks.
void DrawAutomapCellMarks(int16_t Cell);
// The mark of one side (0 north, 1 south, 2 east, 3 west) of a cell, by the side's kind.
void DrawAutomapCellWalls(int16_t Cell, int16_t Side);
// Draws the 20-pixel symbol at source x SrcX of the automap sheet on side Side of the cell whose
// corner is on screen at (X, Y): as it is on the north edge, mirrored onto the south edge and turned
// onto the east and west edges. Sides outside 0 to 3 draw nothing.
void DrawAutomapSymbolOnSide(int16_t SrcX, int16_t X, int16_t Y, int16_t Side, int32_t Colour);

// Rebuilds the map rectangles of the marked cells, with the spare entry at the end.
void BuildAutomapMarkers();
// Moves every marker's screen rectangle by the automap's offset.
void UpdateAutomapMarkerRects();
// Shows the label of the marker's cell as a hover notice once the cell is explored.
void ShowAutomapLabel(int16_t Marker);
