// The size an item picture is drawn at where its room is limited.
#pragma once

#include <cstdint>

// The size (W, H) at which an item picture of Width by Height fits Limit pixels: the longer side
// (the height on a tie) shrunk to Limit, the other in proportion; smaller pictures keep their size.
void FitItemPicture(int16_t Width, int16_t Height, int16_t Limit, int16_t& W, int16_t& H);
