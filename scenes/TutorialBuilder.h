#pragma once

namespace bridgehold::scenes {

struct TutorialUi;

// The tutorial's steps from its script, with the spots on the battlefield they highlight, under
// the tutorial manager the game-flow managers made. Built last, once every control it names is
// there.
void BuildTutorial(const TutorialUi& ui);

} // namespace bridgehold::scenes
