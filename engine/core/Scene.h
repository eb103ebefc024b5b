#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    // Objects of a scene that is still loading exist but get no hooks until it has loaded.
    bool IsLoaded() const { return m_loaded; }
    bool IsUnloading() const { return m_unloading; }

private:
    friend class SceneManager;
    std::string m_name;
    bool m_loaded = false;
    bool m_unloading = false;
};

// How a scene is built: its stages run one per frame while it loads, each creating some of the
// scene's objects, so that a large scene spreads its building over several frames.
struct SceneRecipe {
    std::vector<std::function<void()>> stages;
};

// A scene load in progress.
class SceneLoad {
public:
    SceneLoad(std::string sceneName, std::size_t stageCount) : m_sceneName(std::move(sceneName)), m_stageCount(stageCount) {}
    const std::string& SceneName() const { return m_sceneName; }
    // 0 when the load begins, 1 when it is done.
    float Progress() const;
    bool IsDone() const { return m_done; }
    Event<>& OnCompleted() { return m_completed; }

private:
    friend class SceneManager;
    std::string m_sceneName;
    std::size_t m_stageCount;
    std::size_t m_stagesRun = 0;
    bool m_done = false;
    Event<> m_completed;
};

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneManager {
public:
    void Register(std::string name, SceneRecipe recipe);

    // Starts loading a registered scene next to the open ones. Throws SceneError for an unknown
    // name or a scene that is already open.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // An empty scene, loaded at once (for scenes assembled by hand, and for tests).
    Scene& CreateScene(std::string_view name);
    // Destroys every object of the scene at the end of this frame, then closes it.
    void UnloadScene(std::string_view name);

    void SetActiveScene(std::string_view name);
    Scene* ActiveScene() const { return m_active; }
    Scene* GetScene(std::string_view name) const;
    std::vector<std::string> OpenSceneNames() const;
    // The scene new objects without a parent go to: the one whose stage is running, else the active one.
    Scene* TargetScene() const;

    // Called by the engine once a frame.
    void StepLoads();
    void CloseUnloaded();

private:
    struct Loading {
        Scene* scene;
        const SceneRecipe* recipe;
        std::shared_ptr<SceneLoad> load;
    };
    Scene& Open(std::string_view name);

    std::map<std::string, SceneRecipe, std::less<>> m_recipes;
    std::vector<std::unique_ptr<Scene>> m_open;
    std::vector<Loading> m_loading;
    Scene* m_active = nullptr;
    Scene* m_building = nullptr;
};

} // namespace engine
