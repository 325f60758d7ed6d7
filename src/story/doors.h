// Doors, levers, wall sides and alcoves.
#pragma once

// Closes every waiting door whose doorway is free.
void RetryPendingDoorCloses();
