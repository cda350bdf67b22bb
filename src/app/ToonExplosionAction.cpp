#include "app/ToonExplosionAction.h"

void ToonExplosionAction::OnExplosionComplete() {
    // A copy runs, so the callback may replace itself or destroy this relay.
    actionOnToonExplosionActionComplete complete = OnToonExplosionActionComplete;
    if (complete) complete();
}
