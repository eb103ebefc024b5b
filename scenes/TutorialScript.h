#pragma once
#include "scenes/TutorialPieces.h"

#include <string>
#include <vector>

namespace bridgehold::scenes {

struct TutorialScriptStep {
    // The step object's name, as the log and the analytics know it.
    std::string name;
    float delay = 0;
    std::vector<TutorialPiece> actions;
    std::vector<TutorialPiece> conditions;
};

// The tutorial's steps, in order; TutorialScript.cpp is the one place a designer edits them.
std::vector<TutorialScriptStep> TutorialScript();

} // namespace bridgehold::scenes
