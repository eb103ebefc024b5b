#pragma once
#include <cstdint>

namespace engine {

// The clocks of the current engine's frame, read anywhere. Game time is scaled by the time scale and frozen while
// the application is paused; real time always runs (in headless mode it is a virtual clock that
// advances with the frames, so runs are repeatable).
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long hitch (a debugger stop, a phone waking up) must not turn into one huge game step.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Scaled seconds of this frame; inside FixedUpdate it is the fixed step.
    static float DeltaTime() { return s_state->inFixedStep ? kFixedDeltaTime : s_state->deltaTime; }
    static float UnscaledDeltaTime() { return s_state->unscaledDeltaTime; }
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static double GameTime() { return s_state->gameTime; }
    static double RealTime() { return s_state->realTime; }
    static float TimeScale() { return s_state->timeScale; }
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount() { return s_state->frameCount; }
    static bool InFixedStep() { return s_state->inFixedStep; }

    // Each engine keeps its own clocks; these are the current engine's.
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double gameTime = 0;
        double realTime = 0;
        float timeScale = 1;
        std::uint64_t frameCount = 0;
        bool inFixedStep = false;
    };

private:
    friend class Engine;
    static State& Current() { return *s_state; }
    // Clocks that stand still, read while no engine exists.
    static State s_noEngine;
    static State* s_state;
};

inline Time::State Time::s_noEngine;
inline Time::State* Time::s_state = &Time::s_noEngine;

} // namespace engine
