// The cells the party sees from its own cell looking ahead, left, right and back, with the cells
// that walls and opaque sides hide taken out.
#pragma once

#include <cstdint>

// Computes the ten view slots seen looking in LookDirection and stores them in list List: 0
// ViewCells (whose cells, and the party's own, become explored), 1 ViewCellsLeft, 2 ViewCellsRight,
// 3 ViewCellsBack; any other number stores nothing.
void ComputeVisibleCells(int16_t LookDirection, int16_t List);
// All four lists for the party's cell and facing.
void RefreshViewLists();
