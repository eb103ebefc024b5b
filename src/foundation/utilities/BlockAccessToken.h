#pragma once

namespace bridgehold {

// Held by whoever wants player actions switched off (the tutorial, the prestige transition) for
// as long as it wants them off. The holder may change the flags while the token is held; the
// access manager reads them on every query.
struct BlockAccessToken {
    bool BlockTowerDrag = false;
    bool BlockAiming = false;
    bool BlockGridMode = false;
    bool BlockRepairMode = false;
    bool BlockQuickTimeEvent = false;
    // No query reads it; the tutorial copies it along with the others.
    bool BlockCameraPanning = false;
    bool BlockSpawningBetweenWaves = false;
    bool BlockShredder = false;
};

} // namespace bridgehold
