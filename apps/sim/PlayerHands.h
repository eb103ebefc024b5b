#pragma once
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Selectable;
}

namespace bridgehold::sim {

// Everything a player can do to the game, and nothing more: press what is on screen, tap and
// drag with a finger, and let time pass. Each action runs the frames it takes on a phone.
class PlayerHands {
public:
    using FrameRunner = std::function<void()>;
    explicit PlayerHands(FrameRunner runFrame) : m_runFrame(std::move(runFrame)) {}

    // Clicks the interactable button named `name`, as a finger on it would. False when no such
    // button is shown and usable now.
    bool Press(const std::string& name);
    void Tap(glm::vec2 point);
    // Carries whatever lies under `from` to `to` and lets it go there.
    void Drag(glm::vec2 from, glm::vec2 to);
    // Holds a finger at `point` for `frames`, as when aiming by hand.
    void Hold(glm::vec2 point, long long frames);
    void Wait(long long frames);
    long long Actions() const { return m_actions; }
    // Wall time the game spent answering the presses and touches (their frames not included).
    double GameSeconds() const { return m_gameSeconds; }
    // Every action on standard error as it is made, to follow what a policy does.
    void Trace(bool on) { m_trace = on; }

private:
    void FindButtons();
    std::vector<engine::Selectable*> Named(const std::string& name) const;
    // Runs one touch or click of the game's, timing it as the game's work.
    void Game(const std::function<void()>& call);

    FrameRunner m_runFrame;
    std::multimap<std::string, engine::Ref<engine::Selectable>> m_buttons;
    long long m_lastLook = -1;
    long long m_actions = 0;
    double m_gameSeconds = 0;
    bool m_trace = false;
};

} // namespace bridgehold::sim
