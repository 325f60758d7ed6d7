// Projectile flight and hits.
#pragma once

void UpdateProjectiles();
