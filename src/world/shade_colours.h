// The nine light colours of the view, from the party's light tint with each channel divided by a
// divisor of its own (all three 1 for the normal light).
#pragma once

// Rebuilds ShadeColours 0 to 8 at the brightness levels 255, 160, 180, 120, 200, 100, 90, 75, 50;
// the tint is halved while the timed light effect runs, and a channel is limited to 255.
void ComputeShadeColours(float RedDiv, float GreenDiv, float BlueDiv);
