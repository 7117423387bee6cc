/*
 * Gives traffic its varied looks: a driver's name with a flag, random paint or texture, headlights
 * after dark and an animation speed. A label takes its name from `TrafficLevel` when it starts and
 * hands the index back when it is destroyed. `AiColorSwitch` picks paint anew at each enabling and
 * follows the night event only while enabled, whereas `AiCustomizeSwitch` picks once.
 */
#include "game/traffic/ai/ai_looks.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/storage/assets.h"
#include "engine/text/world_text.h"
#include "game/core/constants/run_state.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/traffic/level_link.h"
#include "game/weather/world/time_of_day_object_changer.h"

using VNL::WaToD::TimeOfDayObjectChanger;

void AIName::OnStart() {
    const std::optional<TrafficLevel::DriverName> driver = TrafficLevel::newDriverName();
    if (!driver) return;
    nameIndex = driver->index;
    aiName->text = driver->name;

    // Without the names' document the driver has a name and no flag.
    const std::shared_ptr<AINameDataManager> names = assets::Load<AINameDataManager>("AINameData");
    if (!names || names->aiNameDataManagerHelperData.empty()) return;
    const auto& countries = names->aiNameDataManagerHelperData;
    // The index's `x` is the country's row, and `at` throws when the document has no such row.
    flag->Overrides().SetTexture("_MainTex", Texture::Load(countries.at(static_cast<size_t>(nameIndex->x)).flagImage));
}

void AIName::Update() {
    if (!target && Camera::Main()) target = Camera::Main()->Self();
    if (!target) return;
    targetPos = target->Position();
    // The camera's position is taken at the label's own height, so the label turns without
    // tilting. With the label at (0, 3, 0) and the camera at (0, 10, -5) this is (0, 0, 5),
    // pointing away from the camera.
    Vec3 away = Self().Position() - Vec3(targetPos.x, Self().Position().y, targetPos.z);
    Self().SetRotation(LookRotation(away));
}

void AIName::OnDestroy() {
    if (nameIndex) TrafficLevel::driverNameFreed.Raise(*nameIndex);
}

void AiColorSwitch::OnEnable() {
    try {
        // The upper bound is not drawn: five materials give 0 to 3.
        Paint(Rng().Range(0, static_cast<int>(myMaterials.size()) - 1));
    } catch (const std::exception& error) {
        // A bad material index ends only the painting, and the headlights below are still set up.
        LogError(std::string("Error in ai color switch : ") + error.what());
    }
    ToggleHeadlights(TimeOfDayObjectChanger::IsNightTime());
    TimeOfDayObjectChanger::OnNightTime.Add(*this, &AiColorSwitch::ToggleHeadlights);
}

void AiColorSwitch::OnDisable() {
    TimeOfDayObjectChanger::OnNightTime.Remove(*this);
}

void AiColorSwitch::ToggleHeadlights(bool on) {
    if (HeadLight) HeadLight->SetActive(on);
}

void AiColorSwitch::Paint(int index) {
    const MaterialPtr& paint = myMaterials.at(index);
    body->materials.at(myMaterialNumInOrder) = paint;
    // Decals share the paint's index, so the two lists must run in the same order.
    if (!myDecalMaterials.empty()) body->materials.at(myDecalMaterialNum) = myDecalMaterials.at(index);
    if (leftDoor) leftDoor->materials.at(leftDoorMaterilNum) = paint;
    if (rightDoor) rightDoor->materials.at(rightDoorMaterialNum) = paint;
}

void MaterialSwitch::ChangeColor(Color color) const {
    meshRenderer->Overrides(materialIndex).SetColor("_Color", color);
}

void MaterialSwitch::ChangeTexture(TexturePtr texture, Vec2 offset) const {
    Properties& overrides = meshRenderer->Overrides(materialIndex);
    overrides.SetTexture("_MainTex", std::move(texture));
    // The first two numbers scale the texture and the last two shift it, so it keeps its size.
    overrides.SetVector("_MainTex_ST", {1, 1, offset.x, offset.y});
}

void AiCustomizeSwitch::OnStart() {
    if (!colorOptions.empty()) {
        // Picked once, before the loop, so that all slots match.
        const Color color = Rng().Pick(colorOptions);
        for (const MaterialSwitch& slot : materialSwitches) slot.ChangeColor(color);
    } else if (!textureOptions.empty()) {
        const TextureSettings& option = Rng().Pick(textureOptions);
        for (const MaterialSwitch& slot : materialSwitches) slot.ChangeTexture(option.texture, option.offset);
    }
}

void RandomStateSpeed::operator()(Animator& animator) const {
    if (VNLGameConstants::curMode == ChapterMode::FREE) animator.SetFloat("Speed", 1);
}
