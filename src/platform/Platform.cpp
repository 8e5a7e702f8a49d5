#include "platform/Platform.h"
#include "platform/FakePlatform.h"
// The interfaces are header-only; this file gives the logic target a body.
