#pragma once
#include "src/tutorial/CustomAction.h"

#include <string>

namespace bridgehold {

class EnableAutoSaveAction : public CustomAction {
public:
    bool m_enabled = true;

protected:
    void Step() override;
};

// A save point of the tutorial: a game closed after it comes back at this step.
class SaveGameAction : public CustomAction {
protected:
    void Step() override;
};

class SendAnalyticsEventAction : public CustomAction {
public:
    std::string m_eventName = "default_name";

protected:
    void Step() override;
};

class StopTimeAction : public CustomAction {
public:
    bool m_stop = true;

protected:
    void Step() override;
};

} // namespace bridgehold
