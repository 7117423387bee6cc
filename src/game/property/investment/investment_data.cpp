/*
 * Turns investments into JSON text and back, and keeps that text both in a file and in a
 * preference. Reading is strict: one bad record refuses the whole text, and results reach the
 * caller only when everything has passed. Each changed save raises a revision and writes the
 * preference first, the file second; Load parses both and takes the higher revision. Load must
 * come before the first Save, because Save writes whatever list is in memory and counts on from
 * the revision loaded.
 */
#include "game/property/investment/investment_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace VNL::PropertyInvestment::Data {

namespace {

// A stored record beyond these bounds was not written by the game.
constexpr int kMostDays = 30;
constexpr int kMostCoins = 100'000'000;

// The range test runs on the 64-bit value, so that a number too big for an int is refused before
// Int() is asked for it.
bool IsCoins(const Json& value) {
    return value.IsInteger() && value.Long() >= 0 && value.Long() <= kMostCoins;
}

bool IsDate(const Json& value) {
    if (!value.IsInteger()) return false;
    const int64_t stored = value.Long();
    return stored == 0 || (stored > 0 && StoredDate::Kind(stored) <= 2);
}

}  // namespace

// Read looks up these same keys and skips most of those it lacks, so a key renamed on one side
// only could lose its value without a message.
Json InvestmentDetail::ToJson() const {
    Json days = Json::Array();
    for (const auto& day : *DailyEarnings)
        days.Add(Json::Object(
            {{"amount", day->Amount()}, {"isCollected", day->IsCollected()}, {"isUnlocked", day->IsUnlocked()}}));
    return Json::Object({{"InvestmentEntityName", InvestmentEntityName},
                         {"InvestmentPeriod", InvestmentPeriod},
                         {"DateOfInvestment", DateOfInvestment},
                         {"DateOfCollection", DateOfCollection},
                         {"InvestedAmount", InvestedAmount},
                         {"DailyEarnings", std::move(days)},
                         {"IsAutoCollect", IsAutoCollect}});
}

// Fills a record of its own and hands it over at the end, so on a problem the caller's pointer is
// unchanged.
std::string InvestmentDetail::Read(const Json& stored, std::shared_ptr<InvestmentDetail>& read) {
    if (!stored.IsObject()) return "a record is not an object";
    const Json& name = stored["InvestmentEntityName"];
    if (!name.IsString() || name.String().empty()) return "a record has no property name";
    auto record = std::make_shared<InvestmentDetail>(name.String());
    const auto wrong = [&](std::string_view what) {
        return fmt::format("the record of {} has {}", name.String(), what);
    };

    if (stored.Has("InvestmentPeriod")) {
        const Json& period = stored["InvestmentPeriod"];
        if (!period.IsInteger() || (period.Int() != 7 && period.Int() != 30)) return wrong("no plan length of 7 or 30");
        record->InvestmentPeriod = period.Int();
    }
    for (const auto& [key, field] : {std::pair{"DateOfInvestment", &record->DateOfInvestment},
                                     std::pair{"DateOfCollection", &record->DateOfCollection}}) {
        if (!stored.Has(key)) continue;
        if (!IsDate(stored[key])) return wrong(fmt::format("a {} that is no date", key));
        *field = stored[key].Long();
    }
    if (stored.Has("InvestedAmount")) {
        if (!IsCoins(stored["InvestedAmount"])) return wrong("an invested amount out of bounds");
        record->InvestedAmount = stored["InvestedAmount"].Int();
    }
    if (stored.Has("DailyEarnings")) {
        const Json& days = stored["DailyEarnings"];
        if (!days.IsArray() || days.Size() > kMostDays) return wrong("a broken list of days");
        for (const Json& day : days.Items()) {
            if (!day.IsObject() || !IsCoins(day["amount"])) return wrong("a day without its coins");
            const bool isUnlocked = day["isUnlocked"].Bool();
            const bool isCollected = day["isCollected"].Bool();
            if (isCollected && !isUnlocked) return wrong("a day collected before it was unlocked");
            record->DailyEarnings->push_back(
                std::make_shared<Earnings::DailyEarning>(day["amount"].Int(), isCollected, isUnlocked));
        }
    }
    if (stored.Has("IsAutoCollect")) record->IsAutoCollect = stored["IsAutoCollect"].Bool();
    // A record that names no period keeps 0 and may hold any list up to the limit. With a period
    // the count must match exactly: 6 days under a period of 7 are refused.
    if (record->InvestmentPeriod != 0 && static_cast<int>(record->DailyEarnings->size()) != record->InvestmentPeriod)
        return wrong("a number of days unlike its plan's");
    read = std::move(record);
    return {};
}

std::string InvestmentData::ToText() const {
    Json list = Json::Array();
    for (const auto& record : investments) list.Add(record->ToJson());
    return Json::Object({{"investments", std::move(list)}, {"revision", revision}}).Dump();
}

std::string InvestmentData::FromText(std::string_view text, InvestmentData& read) {
    const std::optional<Json> parsed = Json::Parse(text);
    if (!parsed || !parsed->IsObject()) return "it is not a JSON object";
    InvestmentData result;
    if (parsed->Has("investments")) {
        const Json& list = (*parsed)["investments"];
        if (!list.IsArray()) return "its investments are not a list";
        for (const Json& stored : list.Items()) {
            std::shared_ptr<InvestmentDetail> record;
            // One bad record ends the reading, so investments are not dropped singly and the other
            // source can stand in whole.
            if (std::string problem = InvestmentDetail::Read(stored, record); !problem.empty()) return problem;
            result.investments.push_back(std::move(record));
        }
    }
    const Json& revision = (*parsed)["revision"];
    // A missing or negative revision counts as 0, which loses to a good copy saved with a higher
    // one.
    result.revision = revision.IsInteger() && revision.Long() >= 0 ? revision.Long() : 0;
    read = std::move(result);
    return {};
}

void* InvestmentDataContext::ListOf(std::type_index type) {
    static DataAndRepository::EntityList<InvestmentDetail> none;
    if (type == typeid(InvestmentDetail)) return &data.investments;
    none.clear();
    return &none;
}

JsonInvestmentDataContext::JsonInvestmentDataContext(std::string fileName)
    : fileName(std::move(fileName)), filePath(files::DataPath(this->fileName + ".json")) {}

Routine JsonInvestmentDataContext::Load() {
    loadProblem.clear();
    hasRecordList = false;
    const std::optional<std::string> fileText = files::Exists(filePath) ? files::Read(filePath) : std::nullopt;
    // The preference is read only while the static text is empty; after a save that text is what
    // was read back from the file.
    if (InvestmentData.empty()) InvestmentData = prefs::GetString(kCopyKey);
    const std::string copyText = InvestmentData;
    if (!fileText && copyText.empty()) co_return;

    Data::InvestmentData fromFile, fromCopy;
    bool fileIsGood = false, copyIsGood = false;
    if (fileText) {
        const std::string problem = Data::InvestmentData::FromText(*fileText, fromFile);
        fileIsGood = problem.empty();
        if (!fileIsGood) {
            // Kept as it was under another name, for whoever looks into it; the copy stands in.
            std::string aside = filePath + ".damaged";
            // Takes the first free name, so that earlier damaged files are not overwritten:
            // .damaged, then .damaged2, then .damaged3.
            for (int n = 2; files::Exists(aside); ++n) aside = fmt::format("{}.damaged{}", filePath, n);
            const bool isKept = files::Rename(filePath, aside);
            loadProblem = fmt::format("The saved investments could not be read ({}).", problem);
            LogError(fmt::format("JsonInvestmentDataContext: {} is damaged: {}; {}", filePath, problem,
                                 isKept ? "kept as " + aside : "it could not be moved aside"));
        }
    }
    if (!copyText.empty()) {
        const std::string problem = Data::InvestmentData::FromText(copyText, fromCopy);
        copyIsGood = problem.empty();
        if (!copyIsGood) LogError("JsonInvestmentDataContext: the copy of the investments is damaged: " + problem);
    }
    // With neither source readable, data stays as it was and HasRecordList reports false.
    if (!fileIsGood && !copyIsGood) {
        if (fileText && !loadProblem.empty()) loadProblem += " No copy was left to read them from.";
        co_return;
    }
    // Only a spoilt file is news to the player: without a file yet (or one never written) the copy simply stands in.
    if (fileText && !fileIsGood && copyIsGood) loadProblem += " They were taken from their copy.";

    co_await NextFrame();
    // The file stands unless its copy was saved after it: a save whose file write never happened.
    Data::InvestmentData& chosen =
        fileIsGood && (!copyIsGood || fromFile.revision >= fromCopy.revision) ? fromFile : fromCopy;
    // With the file at revision 7 and the copy at 8 the copy wins; with both at 8 the file does.
    // The revision is carried over so that the next save counts on from it.
    data.investments = std::move(chosen.investments);
    data.revision = chosen.revision;
    hasRecordList = true;
}

Routine JsonInvestmentDataContext::Save() {
    Data::InvestmentData next;
    next.investments = data.investments;
    // Written while the revision of next is still 0, so the text depends on the records alone;
    // with the real counter in it no two saves would compare equal.
    const std::string records = next.ToText();
    // A file that has gone missing is written again even if no record changed.
    if (records == lastSaved && files::Exists(filePath)) co_return;
    next.revision = ++data.revision;
    const std::string text = next.ToText();
    // The copy reaches the disk first, together with whatever coins this frame has changed.
    prefs::SetString(kCopyKey, text);
    // Must come before the file write: if the game stops in between, the copy has the higher
    // revision and the next start loads it.
    prefs::Flush();
    lastSaved = records;
    co_await SavetoFile(text);
}

Routine JsonInvestmentDataContext::SavetoFile(std::string text) {
    if (!files::Write(filePath, text)) {
        // Forgetting the records lets the next Save try again; otherwise it would see equal text
        // and, with an old file still present, skip the write. The copy is already stored by then.
        lastSaved.clear();
        throw std::runtime_error("could not write " + filePath);
    }
    co_await NextFrame();
    if (std::optional<std::string> written = files::Read(filePath)) InvestmentData = std::move(*written);
}

std::shared_ptr<InvestmentDetail> InvestmentDetailRepository::Find(const std::string& id) const {
    for (const auto& record : GetEntities())
        if (record->Id() == id) return record;
    return nullptr;
}

bool InvestmentDetailRepository::DeleteById(const std::string& id) {
    const auto record = Find(id);
    // An unknown name gives false and Delete is not called.
    return record && Delete(record);
}

}  // namespace VNL::PropertyInvestment::Data
