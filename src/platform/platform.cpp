// Holds the installed platform.
#include "platform/platform.h"

static Platform installed;

Platform& platform() { return installed; }
void InstallPlatform(const Platform& p) { installed = p; }
