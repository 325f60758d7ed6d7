#include "world/item_picture_size.h"

#include "core/numeric.h"

void FitItemPicture(int16_t Width, int16_t Height, int16_t Limit, int16_t& W, int16_t& H) {
  W = Width;
  H = Height;
  const int16_t longer = Height < Width ? Width : Height;
  if (longer <= Limit) return;
  // The factor is a Single, as the picture's size always was.
  const float f = static_cast<float>(longer) / static_cast<float>(Limit);
  W = RoundHalfEven<int16_t>(static_cast<float>(Width) / f);
  H = RoundHalfEven<int16_t>(static_cast<float>(Height) / f);
}
