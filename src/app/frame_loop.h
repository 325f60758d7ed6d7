// The frame loop: wait for the frame period while the window's events are delivered, then build
// one frame. A frame runs alone in tests through RunFrame.
#pragma once

// Never returns; the game ends in the window's unload. A value that does not fit its width
// (OverflowError) ends it as a damaged file does, status 1, with a line on standard error.
[[noreturn]] void Jadro();

// Delivers the window's events until more than Tick milliseconds have passed since the last frame
// began, on the performance counter or, with UseOldTick, on the tick count.
void WaitForFrame();
// One frame: the branch of GameMode, then what every screen shares, ending with the question to the
// display whether to go on. When the display has ended, the game ends here (throws ProgramEnd).
void RunFrame();
