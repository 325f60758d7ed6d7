// Click rectangles of the wall objects on the wall right in front of the party.
#pragma once

// Rebuilds WallHotspots from the objects of side PartyFacing of PartyCell: entry i is object i's
// rectangle where the own cell's front wall is drawn, visible or not; one empty rectangle when the
// side has no objects.
void BuildWallHotspots();
