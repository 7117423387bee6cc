#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace VNL::PropertyInvestment::Game {

/// A property that stands in the world: it names its entity of the investment catalogue and opens its options.
class InvestmentEntityAccessor : public Component {
public:
    virtual const std::string& InvestmentEntityName() const = 0;
    virtual void ShowInvestmentOptions() = 0;
};

}  // namespace VNL::PropertyInvestment::Game

namespace PropertyInvestment::Game {

/// The identity of one property of the city: its entity's name, a text key such as "PI.REDCYCLES.Text".
class PropertyAccessor final : public VNL::PropertyInvestment::Game::InvestmentEntityAccessor {
public:
    std::string investmentEntityName;

    const std::string& InvestmentEntityName() const override { return investmentEntityName; }
    /// The window shows the property's plans, or its details when it is owned already.
    void ShowInvestmentOptions() override;

    /// The entity names of the investment catalogue, for laying markers out; none when the catalogue is missing.
    static std::optional<std::vector<std::string>> GetListOfEntityNamesFromCatalogue();
};

}  // namespace PropertyInvestment::Game
