#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace bridgehold {

// The tower shop's call for the premium shop's gold offer, one per game. The tower shop raises it
// at every FailedTriesToOfferGold-th purchase refused for lack of gold; it lies above the premium
// shop, which listens here.
struct GoldOfferSignal {
    engine::Event<> OnGoldOfferDue;

    static GoldOfferSignal& OfThisGame() { return engine::Engine::Current().Local<GoldOfferSignal>(); }
};

} // namespace bridgehold
