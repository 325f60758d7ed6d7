// The rest screen: the party sleeps behind a darkened frame while the level goes on.
#pragma once

void RestFrame();
