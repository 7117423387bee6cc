#include "game/traffic/zones/car_zone.h"

#include "engine/physics/collider.h"
#include "game/traffic/zones/rule_steps.h"

void CarZone::SwitchOffTriggers() {
    if (auto* own = Self().Get<Collider>()) own->SetEnabled(false);
    for (Object* child : Self().Children()) {
        if (child->Get<ZonePart>()) child->SetActive(false);
    }
    touched.clear();
}

void CarZone::Entered(const Component& part, const Collider& other) {
    if (!other.HasTag("Car")) return;
    // A car that was switched off inside never left, so entering the same part again starts a new visit.
    if (std::ranges::count(touched, &part) > 0) touched.clear();
    touched.push_back(&part);
    if (touched.size() == 1) OnCarEnter();
}

void CarZone::Stayed(const Component& part, const Collider& other) {
    if (other.HasTag("Car") && HoldsCar() && touched.front() == &part) OnCarStay();
}

void CarZone::Left(const Component& part, const Collider& other) {
    if (other.HasTag("Car") && std::erase(touched, &part) > 0 && touched.empty()) OnCarExit();
}

void ZonePart::Relay(void (CarZone::*contact)(const Component&, const Collider&), const Collider& other) {
    for (const std::shared_ptr<Component>& component : Self().Parent()->Components()) {
        if (auto* zone = dynamic_cast<CarZone*>(component.get())) (zone->*contact)(*this, other);
    }
}

void freeDriveRoadsignsDisable::OnStart() {
    if (rule_steps::IsFreeDrive()) Self().SetActive(false);
}
