#pragma once
#include "engine/core/Component.h"

namespace bridgehold {

// Starts the social service and the collection of analytics and crash reports, and tells the
// social service of every return of the app from the background.
class SocialSdkInit : public engine::Component {
protected:
    void Awake() override;

private:
    static void ReportActivation();
};

} // namespace bridgehold
