// Fades, falls and curtains over the view, with the action that follows them.
#pragma once

void RunScreenTransition();
