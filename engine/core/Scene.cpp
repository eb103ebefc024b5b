/*
 * Opens scenes, builds them a stage at a time and closes them in two steps. LoadSceneAsync opens
 * the scene and queues it, then each StepLoads call runs one stage of every load queued before it
 * and finishes those that have none left. UnloadScene marks the scene and has its objects
 * destroyed, but the Scene itself stays in m_open until CloseUnloaded. In between, lookups by name
 * skip it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

float SceneLoad::Progress() const {
    if (m_done) {
        return 1.0f;
    }
    // One of four stages run gives 0.25. A load without stages stays at 0 until StepLoads finishes
    // it.
    return m_stageCount == 0 ? 0.0f : static_cast<float>(m_stagesRun) / static_cast<float>(m_stageCount);
}

void SceneManager::Register(std::string name, SceneRecipe recipe) {
    if (!m_recipes.emplace(name, std::move(recipe)).second) {
        throw SceneError("scene " + name + " is registered twice");
    }
}

Scene& SceneManager::Open(std::string_view name) {
    if (GetScene(name) != nullptr) {
        throw SceneError("scene " + std::string(name) + " is already open");
    }
    m_open.push_back(std::make_unique<Scene>(std::string(name)));
    Scene& scene = *m_open.back();
    // The first scene opened becomes active even while it is still loading, though SetActiveScene
    // accepts only loaded ones.
    if (m_active == nullptr) {
        m_active = &scene;
    }
    return scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    const auto recipe = m_recipes.find(name);
    if (recipe == m_recipes.end()) {
        throw SceneError("no scene named " + std::string(name));
    }
    Scene& scene = Open(name);
    auto load = std::make_shared<SceneLoad>(std::string(name), recipe->second.stages.size());
    // The recipe's address stays good for the whole load: map nodes do not move when others are
    // added, and recipes are never removed.
    m_loading.push_back({&scene, &recipe->second, load});
    return load;
}

Scene& SceneManager::CreateScene(std::string_view name) {
    Scene& scene = Open(name);
    scene.m_loaded = true;
    return scene;
}

void SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (scene == nullptr) {
        throw SceneError("cannot unload " + std::string(name) + ": it is not open");
    }
    scene->m_unloading = true;
    // Without its entry here, the scene's remaining stages never run.
    std::erase_if(m_loading, [scene](const Loading& loading) { return loading.scene == scene; });
    Engine::Current().DestroySceneObjects(*scene);
    if (m_active == scene) {
        m_active = nullptr;
        // The scene open the longest that is not closing takes over. If there is none, no scene is
        // active.
        for (const auto& other : m_open) {
            if (!other->m_unloading) {
                m_active = other.get();
                break;
            }
        }
    }
}

void SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetScene(name);
    if (scene == nullptr || !scene->m_loaded) {
        throw SceneError("cannot make " + std::string(name) + " active: it is not loaded");
    }
    m_active = scene;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (const auto& scene : m_open) {
        // Skipping a closing scene frees its name at once, so it can be opened again before
        // CloseUnloaded.
        if (scene->Name() == name && !scene->m_unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<std::string> SceneManager::OpenSceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : m_open) {
        if (!scene->m_unloading) {
            names.push_back(scene->Name());
        }
    }
    return names;
}

Scene* SceneManager::TargetScene() const { return m_building != nullptr ? m_building : m_active; }

void SceneManager::StepLoads() {
    // Loads started during this step begin on the next frame.
    const std::size_t count = m_loading.size();
    for (std::size_t i = 0; i < count && i < m_loading.size(); ++i) {
        // A copy, because a stage may start or unload scenes and so change m_loading. Its shared
        // pointer keeps the load alive meanwhile.
        Loading loading = m_loading[i];
        SceneLoad& load = *loading.load;
        if (load.m_stagesRun < load.m_stageCount) {
            m_building = loading.scene;
            try {
                loading.recipe->stages[load.m_stagesRun]();
            } catch (const std::exception& error) {
                // A stage that throws still counts as run: the load moves on to the next one, and
                // the scene opens with what was built.
                Log::Error("Building scene " + load.m_sceneName + " failed: " + error.what());
            }
            m_building = nullptr;
            ++load.m_stagesRun;
        }
        if (load.m_stagesRun == load.m_stageCount) {
            // Set before the objects are awakened, since ActiveInHierarchy answers false for them
            // until the scene is loaded.
            loading.scene->m_loaded = true;
            load.m_done = true;
            Engine::Current().AwakenScene(*loading.scene);
            load.m_completed.Invoke();
        }
    }
    std::erase_if(m_loading, [](const Loading& loading) { return loading.load->IsDone(); });
}

void SceneManager::CloseUnloaded() {
    // Objects hold a plain pointer to their scene, so this has to come after they are gone.
    std::erase_if(m_open, [](const std::unique_ptr<Scene>& scene) { return scene->m_unloading; });
}

} // namespace engine
