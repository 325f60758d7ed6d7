// Timed story events and the story state.
#pragma once

void RunTimedEvents();
