#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

class Json;
namespace ui {
class Group;
class Text;
}  // namespace ui

/// A key that the reader of an unlock table cannot do without, and the least count that makes sense for it.
struct UnlockNeed {
    std::string_view key;
    int least = 0;
};

namespace VNL::Reward::Data {

/// One count of an unlock table, under its key.
struct RewardUnlockData {
    std::string key;
    int count = 0;

    const std::string& Key() const { return key; }
    int Count() const { return count; }
};

/// A table of counts by key, read from {"data":[{"key":"time","count":600},...]}.
struct RewardUnlockConfigSO {
    std::vector<RewardUnlockData> data;

    /// The count of the first record with that key; 0 when there is none.
    int CountForKey(std::string_view key) const;
    /// Replaces the records with those of the text. A text that is no such table, or that lacks one of `needs` or
    /// holds less than its least, leaves them, is logged, and answers false.
    bool Init(std::string_view json, std::span<const UnlockNeed> needs = {});
    /// What keeps a document from being such a table, or an empty text.
    static std::string Fault(const Json& document, std::span<const UnlockNeed> needs = {});
};

}  // namespace VNL::Reward::Data

namespace VNL::Reward {
using Data::RewardUnlockConfigSO;
using Data::RewardUnlockData;
}  // namespace VNL::Reward

/// The one-time way into free drive while it is locked: wait out a timer, watch videos or pay coins. The wait is
/// anchored to a stamp in the store, so it runs while the game is closed. The component sits on the hub's locked
/// popup, whose own kind (in the hub) runs the countdown, the videos and the coins; what other screens ask of the pass
/// is static, here.
class EntryPassTimerHandler : public Component {
public:
    std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> unlockConfig;  ///< The popup's own table.
    bool isLocal = false;  ///< Keeps the popup's table from the remote values.
    Ref<ui::Text> EntryPassTitle, EntryPassVideoText, timerText, coinText, orText;
    Ref<Object> timerPanel, videoOption, driveOption, coinOption;
    Ref<ui::Group> _PanelToFadeOut;  ///< The popup's body, hidden until its texts are right.
    /// Whether the stamp may be rewritten: after a drive-in by timer or videos, until the next video starts.
    static inline bool canSetTimer = false;
    int64_t startTime = 0;   ///< Epoch milliseconds.
    int64_t targetTime = 0;  ///< Epoch milliseconds.
    /// The videos of a pass were watched in this run and the player has not yet chosen a city.
    static inline bool isVideoWatched = false;
    int entryPassVideoAdMaxCount = 1;

    /// The authored table; the remote "openworld_entry_data" is laid over it once a popup has been opened.
    static constexpr char kUnlockDataPath[] = "Configs/EntryPassUnlockData";
    /// The rewarded placement under which the pass's videos play.
    static constexpr const char* GetAdPlacementForEntryPassVideo() { return "rv_entry_pass_home"; }

    static constexpr Stored<int> show_interstitial_drive{"show_int_drive", 0};
    /// Server time in epoch milliseconds, as decimal text: the start of the current wait.
    static constexpr Stored<std::string> kStartTime{"OWEntryPassStartTime"};
    /// 1 once the player has come in by timer or videos: the wait is then "time" rather than "ftime".
    static constexpr Stored<int> kFirstPassDone{"OWEntryPassFT", 0};
    /// Videos still to watch for the current pass; while missing, all of them.
    static constexpr Stored<int> freeDriveEntryPassByAdsCountCurrent{"freeDriveEntryPassByAdsCountCurrent", 1};
    /// Of the current pass's videos: [0] real videos, [1] interstitials that stood in for one.
    static constexpr Stored<std::vector<int>> kAdFill{"OWEntryPass_AdFill"};
    static constexpr Stored<std::string> kFirstVideoPass{"ftue_ow_entry_pass_video_home"};

    /// What the pass reads of its table. Each may be 0: no timer, no video option, no coin option (the popup offers
    /// coins only at a price above 0).
    static constexpr UnlockNeed kTableNeeds[] = {{"time", 0}, {"ftime", 0}, {"video", 0}, {"coin", 0}};
    /// What keeps a remote document from being a table the pass can use, or an empty text.
    static std::string TableFault(const Json& document);

    /// The built-in table, with the remote values once `ApplyRemoteData` has run.
    static std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> UnlockTable();
    /// Lays the remote table, when there is one and it meets the pass's needs, over `table`.
    static void ApplyRemoteData(VNL::Reward::RewardUnlockConfigSO& table);

    /// The stamp in epoch milliseconds; the server's now when there is none.
    static int64_t GetStartTime();
    /// Writes the stamp when there is none yet or `canSetTimer` allows it.
    static void SetStartTime();
    /// The wait of the current pass in seconds: "time" after the first pass by timer or videos, else "ftime".
    static int WaitSeconds(const VNL::Reward::RewardUnlockConfigSO& table);
    /// Seconds from now to the end of the wait that started at `startMs`.
    static double RemainingSeconds(const VNL::Reward::RewardUnlockConfigSO& table, int64_t startMs);
    /// Whether the current wait is over, to within a second.
    static bool IsTimerFinished();
    /// "HH:MM:SS" under a day, else the whole days and the word for them.
    static std::string FormatRemaining(double seconds);
    /// Marks the first pass by timer or videos as done.
    static void SetOWEntryPassFTCompleted();
};
