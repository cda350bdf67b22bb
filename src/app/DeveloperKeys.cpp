/*
 * Holds one process-wide switch, off until SetEnabled turns it on.
 */
#include "app/DeveloperKeys.h"

namespace app {
namespace {

bool enabled = false;

}  // namespace

bool DeveloperKeys::Enabled() { return enabled; }

void DeveloperKeys::SetEnabled(bool on) { enabled = on; }

}  // namespace app
