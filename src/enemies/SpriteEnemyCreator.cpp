/*
 * Loads one enemy kind from its row of the content table and stamps out entities of it. The
 * constructor reads the sizes, frame count, material, animation ratios and shift once; each Create
 * then lets the base class make the entity and adds the render state and the sprite-sheet values
 * on top. The start frame is the only state here that changes from one enemy to the next. The quad
 * builder serves both the enemy's own mesh and the plain quads other code asks for.
 */
#include "src/enemies/SpriteEnemyCreator.h"

#include "engine/ecs/World.h"
#include "engine/render/Mesh.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/foundation/content/ContentImportManager.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace bridgehold {
namespace {

constexpr const char* EnemiesTable = "Enemies";

// The components every enemy has. The kind's SpriteSheetComponent is shared, so it joins when
// its value is set; bombers and bosses get their extra component on top.
engine::ecs::Archetype& EnemyArchetype(engine::ecs::World& world) {
    return world.GetArchetype<RenderComponent, Position, EnemyEntity, HealthComponent, SpeedComponent,
                              DamageComponent, EnemiesAttackTimerComponent, DistanceComponent, EvennessCompontent,
                              EnemiesMoveComponent>();
}

} // namespace

SpriteEnemyCreator::SpriteEnemyCreator(int level) : EnemyCreator(level) {
    // Kept as a function, so the archetype is looked up in whichever world is passed to it.
    m_archetype = &EnemyArchetype;
    // Called from this constructor because a virtual call made while the base class is being
    // constructed would not reach this override.
    LoadData(level);
}

void SpriteEnemyCreator::LoadData(int level) {
    EnemyCreator::LoadData(level);
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = RowName(level);
    m_widthOfMesh = content.GetDataFloat(EnemiesTable, row, "width");
    m_heightOfMesh = content.GetDataFloat(EnemiesTable, row, "height");
    m_numberOfFrames = content.GetDataInt(EnemiesTable, row, "frames");
    // ChangeInitFrame takes a remainder by this count, so zero must never get past loading.
    if (m_numberOfFrames < 1) {
        throw EnemyKindException("Enemy " + row + " needs at least one frame in its sprite sheet");
    }
    // Needs the width and height read above; only the bottom offset is fetched inside.
    m_mesh = CreateQuadMesh(row);
    const int materialId = content.GetDataInt(EnemiesTable, row, "materialId");
    if (!EnemiesReferenceManager::Initialized()) {
        throw EnemyMaterialException("Enemy " + row + " is loaded while the scene has no EnemiesReferenceManager");
    }
    m_material = EnemiesReferenceManager::Instance()->GetMaterial(materialId);
    m_runAnimationTimerRatio = content.GetDataFloat(EnemiesTable, row, "runAnimTimerRatio");
    m_attackAnimationTimerRatio = content.GetDataFloat(EnemiesTable, row, "attackAnimTimerRatio");
    m_shiftVector = {content.GetDataFloat(EnemiesTable, row, "xShift"), content.GetDataFloat(EnemiesTable, row, "yShift"),
                     content.GetDataFloat(EnemiesTable, row, "zShift")};
}

engine::ecs::Entity SpriteEnemyCreator::Create(const glm::vec3& position) {
    const engine::ecs::Entity enemy = EnemyCreator::Create(position);
    // Advances before the frame is used, so on a sheet of three or more frames the first enemy of
    // the kind starts at frame 2, not 0.
    ChangeInitFrame();
    engine::ecs::World& world = CombatWorld::GetWorld();
    // The window and transform stay zero until the animation fills them, before the first draw.
    world.Set(enemy, RenderComponent{0, m_initFrame, 0, glm::vec4(0.0f), glm::mat4(0.0f)});
    world.SetShared(enemy, SpriteSheetComponent{{m_runAnimationTimerRatio, m_attackAnimationTimerRatio},
                                                m_numberOfFrames,
                                                m_shiftVector});
    return enemy;
}

// Wraps within the sheet: 8 frames give 2, 4, 6, 0 and so on, while 5 frames give 2, 4, 1, 3, 0
// and so reach every frame. With one or two frames the result stays 0.
void SpriteEnemyCreator::ChangeInitFrame() { m_initFrame = (m_initFrame + 2) % m_numberOfFrames; }

std::shared_ptr<const engine::Mesh> SpriteEnemyCreator::CreateQuadMesh(const std::string& rowName) const {
    const float bottom = ContentImportManager::Instance().GetDataFloat(EnemiesTable, rowName, "bottomOffset");
    return QuadMesh(m_widthOfMesh, m_heightOfMesh, bottom);
}

std::shared_ptr<const engine::Mesh> SpriteEnemyCreator::CreateQuadMesh(float width, float height) {
    return QuadMesh(width, height, 0);
}

// Centred on x and lowered by `bottom`: width 2, height 3 and bottom 0.5 span x from -1 to 1 and y
// from -0.5 to 2.5. The corners run bottom left, bottom right, top left, top right, and the
// texture coordinates must keep that order.
std::shared_ptr<const engine::Mesh> SpriteEnemyCreator::QuadMesh(float width, float height, float bottom) {
    const float half = width / 2;
    std::vector<glm::vec3> positions{{-half, -bottom, 0}, {half, -bottom, 0}, {-half, height - bottom, 0},
                                     {half, height - bottom, 0}};
    std::vector<glm::vec3> normals(4, glm::vec3(0, 0, -1));
    std::vector<glm::vec2> uvs{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles share the diagonal between corners 1 and 2 and wind so that their right-hand
    // normal is -z, matching the normals above. Swapping two indices would turn a triangle's face
    // the other way.
    std::vector<std::uint32_t> indices{0, 2, 1, 2, 3, 1};
    return std::make_shared<const engine::Mesh>(std::move(positions), std::move(normals), std::move(uvs),
                                                std::move(indices));
}

} // namespace bridgehold
