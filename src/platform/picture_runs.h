// Runs of an unturned, unscaled picture row drawn in the processor's widest vector instructions that
// the canvas may use: the tinted and translucent pictures that most screens draw.
#pragma once

#include <cstdint>

#include "platform/row_tint.h"

// `count` frame pixels from `out` on are shaded with the picture's pixels from `source` on as
// the tint says, eight pixels at a time where the processor has AVX2 or sixteen where it has
// AVX-512, with the same arithmetic and so the same pixels as the canvas's baseline loops.
void ShadePictureRunAvx2(uint32_t* out, const uint32_t* source, int count, const RowTint& tint);
void ShadePictureRunAvx512(uint32_t* out, const uint32_t* source, int count, const RowTint& tint);
