/*
 * Supplies the properties a player can invest in, each with its plans, and overlays them with
 * prices and day amounts from a plan document. The catalogue and the settings come from JSON
 * assets; InvestmentEntityDynamicData shares the catalogue's entity objects, and Apply rewrites
 * their plans in place. A document is checked as a whole, then paired with properties and plans by
 * position, so the order of both lists matters. One that fitted is written to a file, which
 * OnCreate reads back when there is no network; AssignDynamicData applies the text after a second.
 */
#include "game/property/investment/investment_entity.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/property/investment/investment_handler.h"

namespace VNL::PropertyInvestment {

namespace {

// What a plan may ask and pay; a document beyond these was not written for the game.
constexpr int kMostCoins = 10'000'000;

// A length may be given by name or by number, so "WEEKLY" and 7 mean the same. Anything else is
// none, and each caller chooses whether to skip the row or refuse the document.
std::optional<InvestmentPlan::Period> PeriodNamed(const Json& value) {
    if (value.String() == "WEEKLY" || value.Int(-1) == 7) return InvestmentPlan::Period::WEEKLY;
    if (value.String() == "MONTHLY" || value.Int(-1) == 30) return InvestmentPlan::Period::MONTHLY;
    return std::nullopt;
}

// Judged by value, so 1500.0 passes and 0.5 does not. At the bound a monthly plan sums to 30 times
// 10,000,000, or 300,000,000, which still fits an int.
bool IsCoins(const Json& value) {
    return value.IsNumber() && value.Double() >= 0 && value.Double() <= kMostCoins &&
           value.Double() == std::floor(value.Double());
}

bool IsFraction(const Json& value) {
    return value.IsNumber() && std::isfinite(value.Double()) && value.Double() >= 0 && value.Double() <= 1;
}

/// A row of the plan document, or what is wrong with it.
std::string ReadPlanRow(const Json& row, InvestmentPlanData& read) {
    if (!row.IsObject()) return "a plan row is not an object";
    for (const char* coins : {"amount", "min_earning", "max_earning"})
        if (!IsCoins(row[coins])) return fmt::format("a plan row has no sound \"{}\"", coins);
    // The shares may be left out, unlike the coins, but one that is given must lie between 0 and
    // 1.
    for (const char* fraction : {"min_P", "max_P", "max_pr"})
        if (row.Has(fraction) && !IsFraction(row[fraction]))
            return fmt::format("a plan row has no sound \"{}\"", fraction);
    // Follows the field order of InvestmentPlanData, where amount stands between the two earnings.
    // All three are ints, so a swap would compile and mix price and pay.
    read = {row["min_P"].Float(),     row["max_P"].Float(), row["max_pr"].Float(),
            row["min_earning"].Int(), row["amount"].Int(),  row["max_earning"].Int()};
    if (read.amount < 1) return "a plan row costs nothing";
    // The days pay the most and the least by turns: the least above the most is no plan.
    if (read.min_earning > read.max_earning) return "a plan row's least earning is above its most";
    if (row.Has("min_P") && row.Has("max_P") && read.min_P > read.max_P)
        return "a plan row's least share is above its most";
    return {};
}

// When the document is refused, Read leaves its target untouched, so the catalogue returned is a
// default-built one and the problem is only logged.
InvestmentEntityCatalogue MakeCatalogue() {
    InvestmentEntityCatalogue read;
    const Json stored = assets::ReadJson(std::string(InvestmentEntityCatalogue::ResourcePath) + ".json");
    if (const std::string problem = InvestmentEntityCatalogue::Read(stored, read); !problem.empty())
        LogError("InvestmentEntityCatalogue: " + problem);
    return read;
}

InvestmentConfig MakeConfig() {
    InvestmentConfig config;
    const Json stored = assets::ReadJson(std::string(InvestmentConfig::ResourcePath) + ".json");
    if (!stored.IsObject()) return config;
    if (stored["defaultInvestment"].IsArray()) {
        // A given list replaces the built-in defaults entirely. Rows with an unknown period are
        // dropped, and GetDefaultInvestedAmount answers 0 for a period without a row.
        config.defaultInvestment.clear();
        for (const Json& row : stored["defaultInvestment"].Items())
            if (const auto period = PeriodNamed(row["period"]))
                config.defaultInvestment.push_back({*period, row["Amount"].Int()});
    }
    // Held to at least 1, so that a 0 or negative entry cannot leave the checks without an
    // interval.
    config.earningsCheckIntervalInSec = std::max(1, stored["earningsCheckIntervalInSec"].Int(5));
    const std::string name = stored["investmentDataFileName"].String("InvestmentData");
    if (files::IsSafeName(name + ".json")) config.investmentDataFileName = name;
    return config;
}

}  // namespace

// These plans start with no day amounts, so Invest refuses them until Init has laid the days out.
InvestmentEntity::InvestmentEntity(std::string name) : name(std::move(name)) {
    investmentPlans.emplace_back(InvestmentPlan::Period::WEEKLY, Vec2{0.45f, 0.55f}, 0.6f);
    investmentPlans.emplace_back(InvestmentPlan::Period::MONTHLY, Vec2{0.45f, 0.55f}, 0.7f);
}

// Finds the first plan of that length, or gives null. The pointer leads into the vector of plans
// and may go stale when that vector grows.
const InvestmentPlan* InvestmentEntity::PlanOf(InvestmentPlan::Period period) const {
    const auto found = std::ranges::find(investmentPlans, period, &InvestmentPlan::period);
    return found == investmentPlans.end() ? nullptr : &*found;
}

int InvestmentEntity::GetTotalEarning(InvestmentPlan::Period period, int investedAmount) const {
    const InvestmentPlan* plan = PlanOf(period);
    return plan ? plan->GetTotalEarnings(investedAmount) : 0;
}

// The callback runs only when an investment was made; with no plan or too few day amounts nothing
// but a log entry results.
void InvestmentEntity::Invest(InvestmentPlan::Period period, int investedAmount, DateTime dateOfInvestment,
                              const std::function<void(std::shared_ptr<Investment>)>& invested) {
    const InvestmentPlan* plan = PlanOf(period);
    if (!plan || !plan->HasFullDistribution()) {
        LogError(fmt::format("InvestmentEntity: {} has no full plan of {} days", name, static_cast<int>(period)));
        return;
    }
    auto investment = std::make_shared<Investment>(name, *plan, investedAmount, dateOfInvestment);
    if (invested) invested(std::move(investment));
}

// The keys are those ReadPlanRow expects, so the result has the form of one row of a plan
// document. Neither name nor length is written; Apply matches rows and plans by position.
Json InvestmentEntity::Serialize() const {
    Json plans = Json::Array();
    for (const InvestmentPlan& plan : investmentPlans)
        plans.Add(Json::Object({{"amount", plan.Amount},
                                {"min_P", plan.profitMarginRange.x},
                                {"max_P", plan.profitMarginRange.y},
                                {"max_pr", plan.maxProfitProbability},
                                {"min_earning", plan.MinEarning},
                                {"max_earning", plan.MaxEarning}}));
    return Json::Object({{"investmentPlansData", std::move(plans)}});
}

std::shared_ptr<InvestmentEntityCatalogue> InvestmentEntityCatalogue::Load() {
    static const bool isRegistered = (assets::Register<InvestmentEntityCatalogue>(ResourcePath, MakeCatalogue), true);
    (void)isRegistered;
    return assets::Load<InvestmentEntityCatalogue>(ResourcePath);
}

// Collects into a catalogue of its own and moves it out at the end, so a problem in a late entry
// leaves the caller's untouched.
std::string InvestmentEntityCatalogue::Read(const Json& document, InvestmentEntityCatalogue& read) {
    if (!document.IsObject() || !document["investmentEntities"].IsArray()) return "no list of properties";
    InvestmentEntityCatalogue result;
    result.version = document["version"].Float(1);
    for (const Json& stored : document["investmentEntities"].Items()) {
        auto entity = std::make_shared<InvestmentEntity>();
        entity->name = stored["name"].String();
        entity->image = stored["image"].String();
        if (entity->name.empty()) return "a property without a name";
        for (const Json& storedPlan : stored["investmentPlans"].Items()) {
            const std::optional<InvestmentPlan::Period> period = PeriodNamed(storedPlan["period"]);
            if (!period) return entity->name + " has a plan of no known length";
            InvestmentPlan plan(*period, storedPlan["profitMarginRange"].AsVec2(),
                                storedPlan["maxProfitProbability"].Float());
            plan.Amount = storedPlan["Amount"].Int(1000);
            plan.MinEarning = storedPlan["MinEarning"].Int();
            plan.MaxEarning = storedPlan["MaxEarning"].Int();
            for (const Json& day : storedPlan["profitDistribution"].Items())
                plan.profitDistribution.push_back(day.Int());
            // A longer list passes, but the plan pays only its first 7 or 30 entries, because
            // GetDailyEarningDistribution cuts it to the plan's length.
            if (!plan.HasFullDistribution()) return entity->name + " has a plan without an amount for every day";
            entity->investmentPlans.push_back(std::move(plan));
        }
        result.investmentEntities.push_back(std::move(entity));
    }
    read = std::move(result);
    return {};
}

std::vector<std::string> InvestmentEntityCatalogue::GetInvestmentEntityNames() const {
    std::vector<std::string> names;
    for (const auto& entity : investmentEntities) names.push_back(entity->name);
    return names;
}

std::shared_ptr<InvestmentConfig> InvestmentConfig::Load() {
    static const bool isRegistered = (assets::Register<InvestmentConfig>(ResourcePath, MakeConfig), true);
    (void)isRegistered;
    return assets::Load<InvestmentConfig>(ResourcePath);
}

int InvestmentConfig::GetDefaultInvestedAmount(InvestmentPlan::Period period) const {
    const auto found = std::ranges::find(defaultInvestment, period, &DefaultInvestment::period);
    return found == defaultInvestment.end() ? 0 : found->Amount;
}

bool InvestmentConfig::SetDefaultInvestedAmount(InvestmentPlan::Period period, int amount) {
    const auto found = std::ranges::find(defaultInvestment, period, &DefaultInvestment::period);
    if (found == defaultInvestment.end()) return false;
    found->Amount = amount;
    return true;
}

InvestmentEntityDynamicData& InvestmentEntityDynamicData::Ensure() {
    if (!instance) Object::Create("InvestmentEntityDynamicData").Add<InvestmentEntityDynamicData>();
    return *instance;
}

std::string InvestmentEntityDynamicData::FilePath() {
    return files::DataPath("InvestmentDynamicData.json");
}

// The first object stays across scene loads; a second one destroys itself before touching the
// shared instance.
void InvestmentEntityDynamicData::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy(Self());
        return;
    }
    instance = *this;
    Self().KeepAcrossLoads();
    // The kept document is read only offline, and nothing is applied here: the text waits in
    // JsonString for AssignDynamicData.
    if (!network::IsOnline() && files::Exists(FilePath())) {
        JsonString = files::Read(FilePath()).value_or("");
        LogInfo("InvestmentEntityDynamicData: Reading file " + JsonString);
    }
    Init();
}

void InvestmentEntityDynamicData::OnDestroy() {
    // A duplicate that OnCreate turned away must not clear the instance of the first when it is
    // destroyed.
    if (instance.Get() == this) instance = nullptr;
}

void InvestmentEntityDynamicData::Init() {
    investmentEntities.clear();
    // Copies pointers, not entities, so what Apply writes into a plan changes the loaded
    // catalogue's own plan too.
    if (const auto catalogue = InvestmentEntityCatalogue::Load()) investmentEntities = catalogue->investmentEntities;
}

InvestmentEntity* InvestmentEntityDynamicData::GetByName(const std::string& name) const {
    const auto found = std::ranges::find(investmentEntities, name, &InvestmentEntity::name);
    return found == investmentEntities.end() ? nullptr : found->get();
}

std::vector<InvestmentEntity*> InvestmentEntityDynamicData::GetTopInvestmentEntities(
    InvestmentPlan::Period period) const {
    std::vector<InvestmentEntity*> offered;
    for (const auto& entity : investmentEntities)
        if (entity->PlanOf(period)) offered.push_back(entity.get());
    // Cheapest first, with the list's order kept among equal prices. PlanOf cannot be null here,
    // as the loop above let in only entities with such a plan.
    std::ranges::stable_sort(offered, {}, [period](const InvestmentEntity* e) { return e->PlanOf(period)->Amount; });
    return offered;
}

void InvestmentEntityDynamicData::AssignDynamicData() {
    if (!JsonString.empty()) Start(ApplyLater(JsonString));
}

// Takes the text by value, because the routine resumes a second later, when JsonString may have
// changed.
Routine InvestmentEntityDynamicData::ApplyLater(std::string text) {
    co_await Seconds(1);
    Apply(text);
}

bool InvestmentEntityDynamicData::Apply(const std::string& text) {
    // The whole document is read and its values held to sound bounds before anything of it is applied: a spoilt one
    // leaves every authored plan as it was.
    const std::optional<Json> document = Json::Parse(text);
    const auto refuse = [](const std::string& why) {
        LogError("InvestmentEntityDynamicData: the plan document is refused: " + why);
        return false;
    };
    if (!document || !document->IsObject() || !(*document)["collections"].IsArray()) return refuse("no collections");
    const Json& rows = (*document)["collections"];
    Collection read;
    read.version = (*document)["version"].Float(0);
    for (size_t i = 0; i < rows.Size(); ++i) {
        const Json& plans = rows[i]["investmentPlansData"];
        if (!plans.IsArray()) return refuse(fmt::format("row {} has no plans", i));
        std::vector<InvestmentPlanData>& entityRows = read.collections.emplace_back().investmentPlansData;
        for (const Json& plan : plans.Items())
            if (std::string problem = ReadPlanRow(plan, entityRows.emplace_back()); !problem.empty())
                return refuse(fmt::format("row {}: {}", i, problem));
    }
    // Stored as soon as the document has passed its checks and before the pairing, so collection
    // may hold rows that were not applied.
    collection = read;
    LogInfo(fmt::format("InvestmentEntityDynamicData: tempEntities : {}", read.collections.size()));
    // Rows pair with properties and plans by position. A row past the last property, or a plan past the last of its
    // property, stops the application there: what came before it stays applied, and the cache keeps the last
    // document that fitted whole.
    const auto stop = [](const std::string& why) {
        LogError("InvestmentEntityDynamicData: the plan document stops: " + why);
        return false;
    };
    for (size_t i = 0; i < read.collections.size(); ++i) {
        if (i >= investmentEntities.size()) return stop(fmt::format("row {} has no property", i));
        InvestmentEntity& entity = *investmentEntities[i];
        const bool invested = isInvested && isInvested(entity.name);
        LogInfo(fmt::format("InvestmentEntityDynamicData: is Invested : {}", invested ? "True" : "False"));
        // A property with a running investment keeps its plans as they are. Its row still uses up
        // its position: with property 0 invested, row 1 still goes to property 1.
        if (invested) continue;
        const std::vector<InvestmentPlanData>& plans = read.collections[i].investmentPlansData;
        for (size_t j = 0; j < plans.size(); ++j) {
            if (j >= entity.investmentPlans.size())
                return stop(fmt::format("row {} has more plans than {}", i, entity.name));
            // Init also lays the days out again, so authored day amounts give way to the two
            // alternating ones.
            entity.investmentPlans[j].Init(plans[j]);
        }
    }
    // The raw text is kept, not the parsed rows, so a later offline start puts it through the same
    // checks. A failed write is only logged, since the plans have already changed.
    if (!files::Write(FilePath(), text)) LogError("InvestmentEntityDynamicData: could not keep the plan document");
    return true;
}

}  // namespace VNL::PropertyInvestment
