#include "src/effects/MoneyVisualsManager.h"

#include "engine/core/LogicalScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "src/camera/CameraManager.h"
#include "src/effects/MoneyParticleController.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace bridgehold {
namespace {

// Coins fly this far in front of the main camera: near enough to read as flying to the counter.
constexpr float kCoinDistance = 50;
// A shower spreads its coins this far either way of the middle of the view, across and in depth.
constexpr float kShowerSpread = 10;

// The world point that shows at the screen point, the distance in front of the camera.
glm::vec3 ScreenToWorld(const engine::Camera& camera, glm::vec2 screenPoint, float distance) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const engine::Transform& view = camera.GetTransform();
    const glm::vec3 forward = view.Forward();
    const float along = glm::dot(ray.Direction(), forward);
    const float toGo = distance - glm::dot(ray.Origin() - view.Position(), forward);
    return ray.GetPoint(along > 0 ? toGo / along : 0);
}

glm::vec3 AnchorPoint(const engine::Camera& camera, const engine::Ref<engine::RectTransform>& anchor, glm::vec3 fallback) {
    const engine::RectTransform* rect = anchor.Get();
    const auto onScreen = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    return onScreen ? ScreenToWorld(camera, onScreen->Center(), kCoinDistance) : fallback;
}

} // namespace

int MoneyVisualsManager::ShowerCount(double amount) {
    // Below 2 the logarithm is under 1, and below 1 it is negative: no whole coin either way.
    // The largest finite amount makes 1023 coins.
    if (!(amount >= 2) || !std::isfinite(amount)) {
        return 0;
    }
    return static_cast<int>(std::floor(std::log2(amount)));
}

engine::Task MoneyVisualsManager::OnStart() {
    co_await CameraManager::WaitUntillInitialized();
    co_await EnemiesDeathQueue::WaitUntillInitialized();
    // Taken once: the coins' ends follow neither later camera glides nor layout changes.
    if (const engine::Camera* camera = CameraManager::Instance()->MainCamera()) {
        m_cameraCenter = ScreenToWorld(*camera, engine::LogicalScreen::Size() * 0.5f, kCoinDistance);
        m_moneyFinalPosition = AnchorPoint(*camera, m_moneyFinalDestination, m_cameraCenter);
        m_premiumFinalPosition = AnchorPoint(*camera, m_premiumFinalDestination, m_cameraCenter);
    }
    m_deaths = EnemiesDeathQueue::Instance()->OnEnemyDeathMoneyAdd.Subscribe(
        [this](Position position) { OnEnemyDeathMoneyAdd(position); });
    co_await engine::NextFrame();
}

void MoneyVisualsManager::Update() {
    while (QueuedDeaths() > 0 && m_counter < m_frameLimiter) {
        const glm::vec3 position = TakeQueued();
        int effect = SingleCoin;
        // A heap stands for the deaths behind it too: five or three in one.
        if (QueuedDeaths() > 3) {
            m_queueHead += 4;
            effect = BigPile;
        } else if (QueuedDeaths() > 1) {
            m_queueHead += 2;
            effect = MediumPile;
        }
        SpawnMoneyEffect(effect, position);
        ++m_counter;
    }
    if (QueuedDeaths() == 0) {
        m_entityQueue.clear();
        m_queueHead = 0;
    }
    m_counter = 0;
}

void MoneyVisualsManager::LateUpdate() {
    const bool drawing = engine::Graphics::IsDrawing();
    for (const std::shared_ptr<CoinLook>& look : m_coinLooks) {
        std::vector<glm::mat4>& flying = look->flying;
        if (drawing && !flying.empty()) {
            Draw(*look);
        }
        flying.clear();
    }
}

void MoneyVisualsManager::Draw(const CoinLook& look) {
    const std::span<const glm::mat4> flying(look.flying);
    if (!engine::SystemInfo::SupportsInstancing()) {
        for (const glm::mat4& coin : flying) {
            engine::Graphics::DrawMesh(look.mesh, look.material, coin, Object().Layer());
        }
        return;
    }
    for (std::size_t first = 0; first < flying.size(); first += engine::Graphics::kMaxInstancesPerDraw) {
        const std::size_t count = std::min<std::size_t>(engine::Graphics::kMaxInstancesPerDraw, flying.size() - first);
        engine::Graphics::DrawMeshInstanced(look.mesh, look.material, flying.subspan(first, count), static_cast<int>(count),
                                            Object().Layer());
    }
}

void MoneyVisualsManager::SpawnMoneyEffect(int index, const glm::vec3& position) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_moneyObjectPools.size()) {
        return;
    }
    Pool* pool = m_moneyObjectPools[static_cast<std::size_t>(index)].Get();
    if (pool == nullptr) {
        return;
    }
    pool->Spawn(position, glm::quat(glm::radians(glm::vec3(-45, 90, 0))));
    // A coin handed out again mid-flight starts over from its new place.
    pool->LastSubObject().Launch();
}

void MoneyVisualsManager::SpawnRewardInCenter(Gold goldCount, Premium premiumCount) {
    if (const int coins = ShowerCount(goldCount.Value()); coins > 0) {
        StartTask(RunShower(MediumPile, coins));
    }
    if (const int coins = ShowerCount(premiumCount.Value()); coins > 0) {
        StartTask(RunShower(PremiumCoin, coins));
    }
}

engine::Task MoneyVisualsManager::RunShower(int effect, int count) {
    for (int coin = 0; coin < count; ++coin) {
        SpawnMoneyEffect(effect, m_cameraCenter + glm::vec3(Scatter(), 0, Scatter()));
        co_await engine::WaitForSeconds(1.0f / static_cast<float>(count));
    }
}

float MoneyVisualsManager::Scatter() {
    return std::uniform_real_distribution<float>(-kShowerSpread, kShowerSpread)(m_scatter);
}

} // namespace bridgehold
