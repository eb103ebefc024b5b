#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/foundation/flow/SceneInterface.h"

namespace bridgehold {

// The course of play as the libraries below the gameplay manager see it: they wait for the
// loaded game, ask whether a tutorial runs or the game is lost, hear of lost waves and pass the
// player's rating on. GameplayManager is the one that implements it.
class GameFlow : public SceneInterface<GameFlow> {
public:
    engine::Event<> OnWaveLost;

    // A gameplay manager is registered and has loaded the game.
    static bool HasLoadedGame() { return Initialized() && Instance()->IsGameLoaded(); }
    // Ends once HasLoadedGame holds.
    static engine::Task WaitUntillGameLoaded() {
        co_await WaitUntillInitialized();
        co_await engine::WaitUntil(HasLoadedGame);
    }

    virtual bool IsGameLoaded() const = 0;
    virtual bool IsGameLost() const = 0;
    // A tutorial runs.
    virtual bool IsTutorial() const = 0;
    // Only the rating is remembered: a player who has rated is never asked again.
    virtual void SetIsGameRated(bool rated) = 0;
    // Offers the rating panel after the prize of every fifth wave, until the game is rated.
    virtual void RateGame() = 0;
    // Stops combat time for a pop-up, or lets it run again.
    virtual void StopTime(bool stopTime) = 0;
    virtual bool IsTimeStopped() const = 0;
    // Whether the game saves by itself (at wave starts, when the app goes away).
    virtual void SetAutoSave(bool autoSave) = 0;
    // Saves now, wave or not (the prestige's reset is a save point of its own).
    virtual void ManualSave() = 0;

protected:
    ~GameFlow() = default;
};

} // namespace bridgehold
