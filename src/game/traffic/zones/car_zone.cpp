#include "game/traffic/zones/car_zone.h"

#include "engine/physics/collider.h"
#include "game/traffic/course/course_rules.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/vehicle_control.h"

namespace {

/// Keeps the colliding car at hand for the length of one hook.
class Contact {
public:
    Contact(const Collider*& slot, const Collider& car) : slot(slot), before(std::exchange(slot, &car)) {}
    ~Contact() { slot = before; }
    Contact(const Contact&) = delete;
    Contact& operator=(const Contact&) = delete;

private:
    const Collider*& slot;
    const Collider* before;
};

}  // namespace

void CarZone::SwitchOffTriggers() {
    if (auto* own = Self().Get<Collider>()) own->SetEnabled(false);
    for (Object* child : Self().Children()) {
        if (child->Get<ZonePart>()) child->SetActive(false);
    }
    touched.clear();
}

VehicleControl* CarZone::CarAbove() const {
    const Object* parent = contact ? contact->Self().Parent() : nullptr;
    const Object* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->Get<VehicleControl>() : nullptr;
}

void CarZone::Entered(const Component& part, const Collider& other) {
    if (!other.HasTag("Car")) return;
    const Contact held(contact, other);
    // A car that was switched off inside never left, so entering the same part again starts a new visit.
    if (std::ranges::count(touched, &part) > 0) touched.clear();
    touched.push_back(&part);
    if (touched.size() == 1) OnCarEnter();
}

void CarZone::Stayed(const Component& part, const Collider& other) {
    if (!other.HasTag("Car") || !HoldsCar() || touched.front() != &part) return;
    const Contact held(contact, other);
    OnCarStay();
}

void CarZone::Left(const Component& part, const Collider& other) {
    if (!other.HasTag("Car") || std::erase(touched, &part) == 0 || !touched.empty()) return;
    const Contact held(contact, other);
    OnCarExit();
}

void ZonePart::Relay(void (CarZone::*contact)(const Component&, const Collider&), const Collider& other) {
    for (const std::shared_ptr<Component>& component : Self().Parent()->Components()) {
        if (auto* zone = dynamic_cast<CarZone*>(component.get())) (zone->*contact)(*this, other);
    }
}

void freeDriveRoadsignsDisable::OnStart() {
    if (!rule_steps::IsFreeDrive()) return;
    // A barrier that never comes down must not be waited for: what the features asked of the driver goes too.
    if (CourseRules* rules = Self().Parent() ? Self().Parent()->Get<CourseRules>() : nullptr)
        std::erase_if(rules->demands, [](const RoadDemand& demand) { return demand.ofLesson; });
    Self().SetActive(false);
}
