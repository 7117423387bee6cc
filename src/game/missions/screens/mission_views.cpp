/*
 * Copies mission data onto the labels and pictures of the mission popups, as a snapshot: nothing
 * here watches the data, so Init has to run again after a status or count changes. The two set
 * handlers share the helpers that word and picture a reward, while an objective formats its own
 * text. Labels go through SetText, which tolerates a missing one, so a layout may leave some out.
 * The handlers keep raw pointers to the objective or reward they were given, which must outlive
 * them.
 */
#include "game/missions/screens/mission_views.h"

#include "engine/text/localisation.h"
#include "engine/ui/node.h"
#include "game/content/car_paths.h"
#include "game/core/constants/texts.h"
#include "game/theme/theme.h"

namespace MissionSystem {
namespace {

using Status = MissionSet::MissionSetStatus;
using Reward = MissionRewardData::MissionReward;

// Compares by the declared order of the enumerators, both ends included, so reordering
// MissionSetStatus or inserting a value between these two changes the answer.
bool IsBeforeClaim(Status status) {
    return status >= Status::NotStarted && status <= Status::CompleteButNotClaim;
}

// The caller passes the translation keys for the counted rewards, so the popup and the list can
// word the same reward differently. A car ignores those keys and its count.
std::string RewardText(const MissionRewardData& reward, const char* coin, const char* blueprint, const char* key) {
    switch (reward.reward) {
        case Reward::Coin: return text::Upper(Tr(coin, reward.rewardCount));
        case Reward::Blueprint: return text::Upper(Tr(blueprint, reward.rewardCount));
        case Reward::Keys: return text::Upper(Tr(key, reward.rewardCount));
        // A car is named as such wherever a card shows it, selected or not, like every other reward.
        case Reward::Car: return text::Upper(Tr("MissionSystem.RewardCar.Text"));
        // An unlisted reward gives empty words, which blank the label they are set on.
        default: return "";
    }
}

}  // namespace

void SetText(const Ref<ui::Text>& label, const std::string& words) {
    if (!label) return;
    label->text = words;
    VNLGameConstants::SetLineSpaceIfItIsArabic(label.Get());
}

// An empty result means that there is no picture; both Init methods then leave the sprite they
// already have.
std::string RewardPicture(const MissionRewardData& reward) {
    if (!reward.rewardImage.empty()) return reward.rewardImage;
    switch (reward.reward) {
        case Reward::Coin: return theme::IconSprite("coins");
        case Reward::Blueprint: return theme::IconSprite("blueprint");
        case Reward::Keys: return theme::IconSprite("key");
        case Reward::Car: return CarImagePath(reward.rewardData);
        default: return "";
    }
}

void ObjectiveUIHandler::Init(Objective* shown) {
    // Null leaves the previous objective and its texts in place.
    if (!shown) return;
    objective = shown;
    const ObjectiveLocalisationData& words = shown->localisationData;
    // With the flag set, the target number is passed into the translated sentence; otherwise the
    // sentence is looked up without arguments.
    const std::string description = words.objectiveCountIntheKey
                                        ? Tr(words.localisationKey, shown->objectiveCompleteCount)
                                        : Tr(words.localisationKey);
    SetText(objectiveDescription, text::Upper(description));
    SetText(objectiveCount,
            Tr("MissionSystem.ObjectiveCount.Text", shown->GetObjectiveCompleteCount(), shown->objectiveCompleteCount));
    const bool done = shown->IsCompleted();
    // Both states are written each time, so a handler given another objective also gets its count
    // back or loses its done mark.
    if (objectiveCount) objectiveCount->Self().SetActive(!done);
    if (objectiveCountBadge) objectiveCountBadge->SetActive(!done);
    if (objectiveCompletedImage) objectiveCompletedImage->SetActive(done);
}

void MissionSetUIHandler::Init(const MissionRewardData* reward, int setPosition, Status status) {
    missionRewardData = reward;
    missionSetNumber = setPosition;
    // A null reward has already replaced the stored pointer, but the card's visible content stays
    // as it was.
    if (!reward) return;
    if (missionStatusText) {
        if (IsBeforeClaim(status)) {
            missionStatusText->Self().SetActive(true);
            SetText(missionStatusText,
                    RewardText(*reward, "CoinsReward.Text", "BlueprintsReward.Text", "KeysReward.Text"));
        } else if (status == Status::Claimed) {
            SetText(missionStatusText, text::Upper(Tr("MissionSystem.MissionSetStatus.Text")));
        }
    }
    // Positions count from zero and the shown number from one: position 0 reads as mission 1.
    SetText(missionSetTextNumber, text::Upper(Tr("MissionSystem.MissionNumber.Text", setPosition + 1)));
    if (rewardImage) {
        const std::string picture = RewardPicture(*reward);
        if (!picture.empty()) rewardImage->sprite = picture;
    }
}

void MissionSetUIHandlerList::Init(const MissionRewardData* reward, int setPosition, Status status, float progress) {
    missionRewardData = reward;
    missionSetNumber = setPosition;
    // Set ahead of the null check, so the bar follows the progress even for a set without a
    // reward.
    if (progressBarImage) progressBarImage->fillAmount = progress;
    if (!reward) return;
    const std::string rewardWords = RewardText(*reward, "MissionSystem.RewardCoin.Text",
                                               "MissionSystem.RewardBlueprint.Text", "MissionSystem.RewardKey.Text");
    if (nonSelectedMissionStatusText) {
        if (IsBeforeClaim(status)) {
            SetText(nonSelectedMissionStatusText, rewardWords);
            SetText(selectedMissionStatusText, rewardWords);
        } else if (status == Status::Claimed) {
            // A claimed set ends in the non-selected look below, so only that look's label needs
            // the words.
            SetText(nonSelectedMissionStatusText, rewardWords);
            if (nonSelectedMissionSetTextNumber) nonSelectedMissionSetTextNumber->color = {0.5f, 0.5f, 0.5f, 1};
        }
    }
    // The non-selected label guards its selected twin too: without it, neither number is written.
    if (nonSelectedMissionSetTextNumber) {
        const std::string number = text::Upper(Tr("MissionSystem.MissionNumber.Text", setPosition + 1));
        SetText(nonSelectedMissionSetTextNumber, number);
        SetText(selectedMissionSetTextNumber, number);
    }
    if (nonSelectedRewardImage) {
        const std::string picture = RewardPicture(*reward);
        if (!picture.empty()) {
            nonSelectedRewardImage->sprite = picture;
            if (selectedRewardImage) selectedRewardImage->sprite = picture;
            // A car's picture moves to the place the card keeps for it.
            if (reward->IsCarReward() && nonSelectedCarPositionRectTransform) {
                Object& image = nonSelectedRewardImage->Self();
                image.SetParent(nonSelectedCarPositionRectTransform.Get(), false);
                ui::Node(image).Fill();
            }
        }
    }
    // Switches both looks together, so that one shows exactly when the other is hidden.
    const auto look = [&](bool selected, const std::string& badge) {
        if (missionSetStatusImage) missionSetStatusImage->sprite = badge;
        if (selectedObject) selectedObject->SetActive(selected);
        if (nonSelectedObject) nonSelectedObject->SetActive(!selected);
    };
    // A finished set keeps the selected look until its reward is claimed. A status outside these
    // three branches leaves the look and badge unchanged.
    if (status == Status::Started || status == Status::InProgress || status == Status::CompleteButNotClaim) {
        look(true, currentMissionSetStatusImage);
    } else if (status == Status::NotStarted) {
        look(false, lockedMissionSetStatusImage);
    } else if (status == Status::Claimed) {
        look(false, claimMissionSetStatusImage);
    }
}

}  // namespace MissionSystem
