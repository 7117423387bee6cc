#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/property/investment/earnings.h"

class Json;

namespace VNL::PropertyInvestment {

class Investment;

/// A property the player can invest in.
class IInvestmentEntity {
public:
    virtual ~IInvestmentEntity() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Image() const = 0;
    virtual std::vector<InvestmentPlan>& InvestmentPlans() = 0;
    virtual int GetTotalEarning(InvestmentPlan::Period period, int investedAmount) const = 0;
    virtual void Invest(InvestmentPlan::Period period, int investedAmount, DateTime dateOfInvestment,
                        const std::function<void(std::shared_ptr<Investment>)>& invested) = 0;
};

class InvestmentEntity : public IInvestmentEntity {
public:
    InvestmentEntity() = default;
    /// With a weekly and a monthly plan at 1000 coins.
    explicit InvestmentEntity(std::string name);

    std::string name = "Entity_Name";  ///< Its key everywhere, and the text key of its name.
    std::string image;                 ///< The picture's asset path.
    std::vector<InvestmentPlan> investmentPlans;

    const std::string& Name() const override { return name; }
    const std::string& Image() const override { return image; }
    std::vector<InvestmentPlan>& InvestmentPlans() override { return investmentPlans; }
    /// The first plan of that period, or none.
    const InvestmentPlan* PlanOf(InvestmentPlan::Period period) const;
    int GetTotalEarning(InvestmentPlan::Period period, int investedAmount) const override;
    /// The new investment is not yet in the portfolio; nothing is called without a plan of that period.
    void Invest(InvestmentPlan::Period period, int investedAmount, DateTime dateOfInvestment,
                const std::function<void(std::shared_ptr<Investment>)>& invested) override;
    /// Its plans as a row of the plan document.
    Json Serialize() const;
};

/// The authored properties.
struct InvestmentEntityCatalogue {
    static constexpr const char* ResourcePath = "PropertyInvestment/Data/InvestmentEntityCatalogue";

    std::vector<std::shared_ptr<InvestmentEntity>> investmentEntities;
    float version = 1;

    /// The catalogue of the game's files, made once and then shared.
    static std::shared_ptr<InvestmentEntityCatalogue> Load();
    /// What is wrong with a catalogue document, or an empty text.
    static std::string Read(const Json& document, InvestmentEntityCatalogue& read);
    std::vector<std::string> GetInvestmentEntityNames() const;
};

/// The tunables of investing.
struct InvestmentConfig {
    static constexpr const char* ResourcePath = "PropertyInvestment/Config/InvestmentConfig";

    struct DefaultInvestment {
        InvestmentPlan::Period period = InvestmentPlan::Period::WEEKLY;
        int Amount = 0;
    };
    std::vector<DefaultInvestment> defaultInvestment{{InvestmentPlan::Period::WEEKLY, 1000},
                                                     {InvestmentPlan::Period::MONTHLY, 4000}};
    int earningsCheckIntervalInSec = 5;
    std::string investmentDataFileName = "InvestmentData";

    static std::shared_ptr<InvestmentConfig> Load();
    int GetDefaultInvestedAmount(InvestmentPlan::Period period) const;
    /// False for a period without a row.
    bool SetDefaultInvestedAmount(InvestmentPlan::Period period, int amount);
    const std::string& InvestmentDataFileName() const { return investmentDataFileName; }
    int EarningsCheckIntervalInSec() const { return earningsCheckIntervalInSec; }
};

/// One row of the remote plan document: the plan rows of one property, in the property's plan order.
struct InvestmentCollection {
    std::vector<InvestmentPlanData> investmentPlansData;
};

/// The remote plan document: one row a property, in catalogue order.
struct Collection {
    float version = 0;  ///< Read, not used.
    std::vector<InvestmentCollection> collections;
};

/// Holds the catalogue's properties for the run and lays the remote plan document over their plans.
class InvestmentEntityDynamicData : public Component {
public:
    static inline Ref<InvestmentEntityDynamicData> instance;
    /// The plan document to apply: the remote one, or offline the one last applied.
    static inline std::string JsonString;
    /// Whether a property is invested in; the handler answers once it runs.
    static inline std::function<bool(const std::string& name)> isInvested;

    /// The catalogue's own objects, so that what is applied holds for every reader.
    std::vector<std::shared_ptr<InvestmentEntity>> investmentEntities;
    Collection collection;  ///< The document last applied.

    /// The keeper, made beside the current scene's objects when there is none.
    static InvestmentEntityDynamicData& Ensure();
    static std::string FilePath();

    void OnCreate() override;
    void OnDestroy() override;

    /// Refills the properties from the catalogue.
    void Init();
    InvestmentEntity* GetByName(const std::string& name) const;
    /// Those with a plan of that period, the cheapest first; equal prices keep catalogue order.
    std::vector<InvestmentEntity*> GetTopInvestmentEntities(InvestmentPlan::Period period) const;
    /// Applies `JsonString`, when there is one, after a second.
    void AssignDynamicData();
    /// Applies a plan document now: the rows in catalogue order, skipping invested properties. False, with the rows
    /// before the fault applied and the cache left alone, for a document that does not fit the catalogue; false,
    /// with nothing applied, for one that is not a plan document or holds an unsound value.
    bool Apply(const std::string& text);

private:
    Routine ApplyLater(std::string text);
};

}  // namespace VNL::PropertyInvestment
