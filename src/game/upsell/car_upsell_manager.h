#pragma once

#include "engine/scene/component.h"

struct _DynamicCarProperties;

/// Decides when the three-card car offer shows.
/// TODO(upsell): the decision and its level counter; until then the offer never shows.
class CarUpsellManager {
public:
    enum class Result { None, NoCars, CarsSelected };

    static Result CanShowPopup(int /*coinBalance*/) { return Result::None; }
    static void IncreaseTheCurrentLevelCount(int /*levels*/) {}
    static void SetCarCategoryList(const std::vector<std::shared_ptr<_DynamicCarProperties>>& /*cars*/) {}
};

/// TODO(upsell): the three-card popup, as the template "CarUpsell/Popup/CarUpsellCanvas".
class CarUpsellPopupUIHandler : public Component {
public:
    void Init(CarUpsellManager::Result, int /*coinBalance*/) {}
};
