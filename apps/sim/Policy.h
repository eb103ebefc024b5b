#pragma once
#include "apps/sim/PlayerHands.h"
#include "apps/sim/PlayerView.h"

#include <optional>
#include <string_view>

namespace bridgehold::sim {

// How a simulated player plays. Casual checks in a few times a day and plays greedily while
// there; active plays without pause and uses everything the game offers; idle buys once and then
// only starts the next wave and closes what opens.
enum class PolicyKind { Casual, Active, Idle };

std::optional<PolicyKind> PolicyNamed(std::string_view name);
const char* NameOf(PolicyKind kind);

// One player's decisions. Every decision reads the screen and acts through the hands alone.
class Policy {
public:
    Policy(PolicyKind kind, PlayerHands& hands) : m_kind(kind), m_hands(hands) {}

    // One look at the screen and what the player does about it.
    void Act();
    // Whether the player is ready for the next wave: after a loss, only once the defence is
    // clearly stronger than it was, or after a few minutes of trying to make it so.
    bool ReadyForNextWave(const PlayerView& view) const;
    PolicyKind Kind() const { return m_kind; }

private:
    bool CloseWhatOpened();
    // Does what the tutorial asks; true while the tutorial runs, so nothing else is done.
    bool FollowTutorial(const PlayerView& view);
    bool TapDrone(const PlayerView& view);
    bool PlaceCrateTower(const PlayerView& view);
    bool MergePair(const PlayerView& view);
    bool Repair(const PlayerView& view);
    bool MakePrestige(const PlayerView& view);
    bool BuyPrestigeNodes(const PlayerView& view);
    bool BuyTowers(const PlayerView& view);
    bool ImproveGrid(const PlayerView& view);
    // Presses a mode's button and waits for the camera; true when the mode is now `on`.
    bool SwitchMode(const char* button, bool on);

    PolicyKind m_kind;
    PlayerHands& m_hands;
    bool m_boughtOnce = false;
    int m_lossesOnWave = 0;
    int m_lastLostWave = -1;
    // The wave before which the towers were last repaired: once between two waves, since towers
    // under fire from the enemies between waves never stay repaired, and repairs on credit of
    // what is left spend the wallet.
    int m_repairedBeforeWave = -1;
    // The defence's damage per second as the last wave began and as the last lost one began, and
    // when that loss was.
    double m_damageAtLoss = 0;
    double m_damageAtStart = 0;
    long long m_lossFrame = 0;
};

} // namespace bridgehold::sim
