#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/lib/repository.h"
#include "game/property/investment/earnings.h"

class Json;

namespace VNL::PropertyInvestment::Data {

/// A date as stored: ticks in bits 0-61 and the kind in bits 62-63 (0 unspecified, 1 UTC, 2 local). 0 is no date.
namespace StoredDate {
constexpr int64_t kUtc = int64_t{1} << 62;
constexpr int64_t kTickMask = kUtc - 1;
inline int64_t FromUtc(DateTime utc) {
    return (utc.ticks & kTickMask) | kUtc;
}
inline DateTime Time(int64_t stored) {
    return {stored & kTickMask};
}
inline int Kind(int64_t stored) {
    return static_cast<int>(static_cast<uint64_t>(stored) >> 62);
}
}  // namespace StoredDate

/// The stored form of one running investment. Its id is always its property's name.
class InvestmentDetail : public DataAndRepository::EntityBase {
public:
    explicit InvestmentDetail(std::string id) : EntityBase(id), InvestmentEntityName(std::move(id)) {}

    std::string InvestmentEntityName;
    int InvestmentPeriod = 0;
    int64_t DateOfInvestment = 0;
    int64_t DateOfCollection = 0;
    int InvestedAmount = 0;
    std::shared_ptr<Earnings::DayList> DailyEarnings = std::make_shared<Earnings::DayList>();
    bool IsAutoCollect = false;

    Json ToJson() const;
    /// What is wrong with a stored record, or an empty text. Members it lacks keep the record's own values.
    static std::string Read(const Json& stored, std::shared_ptr<InvestmentDetail>& read);
};

/// The root of the investment file.
struct InvestmentData {
    DataAndRepository::EntityList<InvestmentDetail> investments;
    /// Counts the saves, so that a load can tell the newer of the file and its copy.
    int64_t revision = 0;

    /// Compact JSON text.
    std::string ToText() const;
    /// What is wrong with the text, or an empty text.
    static std::string FromText(std::string_view text, InvestmentData& read);
};

/// Where the investments are kept.
class InvestmentDataContext : public DataAndRepository::IDataContext {
public:
    InvestmentData data;

    virtual Routine Load() = 0;

protected:
    void* ListOf(std::type_index type) override;
};

/// The investments in one JSON file of the data folder, with a second copy in the preference store.
///
/// A save puts the copy in the preference store first, in the same write as any coins that changed in that frame,
/// and only then replaces the file, whole. A load takes the newer of the two, so that a save cut short at any moment
/// never leaves coins paid without their investment, nor an investment without its coins.
class JsonInvestmentDataContext : public InvestmentDataContext {
public:
    /// The preference that holds the copy.
    static constexpr const char* kCopyKey = "investment_data_json";
    /// The text last saved, as read back from the file; the copy of the preference store until the first save.
    static inline std::string InvestmentData;

    explicit JsonInvestmentDataContext(std::string fileName);

    const std::string& FilePath() const { return filePath; }
    /// Not empty when the last load found a damaged file: what happened to it, in words for the player.
    const std::string& LoadProblem() const { return loadProblem; }
    /// Whether the last load read a list of records, from the file or its copy: none before the first save.
    bool HasRecordList() const { return hasRecordList; }

    Routine Load() override;
    Routine Save() override;
    Routine SavetoFile(std::string text);

private:
    std::string fileName, filePath, loadProblem;
    std::string lastSaved;  ///< The records of the last save, without its revision.
    bool hasRecordList = false;
};

/// The stored records, found by their property's name.
class InvestmentDetailRepository : public DataAndRepository::BaseRepository<InvestmentDetail> {
public:
    explicit InvestmentDetailRepository(std::shared_ptr<InvestmentDataContext> context)
        : BaseRepository(context), context(std::move(context)) {}

    std::shared_ptr<InvestmentDetail> Find(const std::string& id) const;
    bool DeleteById(const std::string& id);

private:
    std::shared_ptr<InvestmentDataContext> context;
};

}  // namespace VNL::PropertyInvestment::Data
