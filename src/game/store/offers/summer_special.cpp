/*
 * Drives a sale banner: two routines started together fetch its picture and the current time, and
 * Update then counts the remaining seconds down. LoadBanner writes startTime before its first
 * wait, while InitializeDate reads it only after a delay and a web answer, so a configured time is
 * in place when the difference is taken. From then on the time field is the shared state: it
 * decides whether the panel shows, what the clock reads and which offer a tap opens. Times are
 * compared as UTC, and the device clock supplies only the seconds within the minute.
 */
#include "game/store/offers/summer_special.h"

#include <cmath>
#include <limits>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/theme/theme.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

constexpr char kBannerFile[] = "summer_sale_image";
constexpr float kFirstTry = 2;  ///< Seconds before each request for the time.
/// The largest the banner is drawn: a bigger picture is shrunk to this as it is decoded.
constexpr glm::ivec2 kBannerFit(1280, 720);

bool IsWebAddress(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && http::IsAllowed(url);
}

}  // namespace

std::optional<DateTime> SummerSpeciaManager::ParseWorldTime(const std::string& text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, zoneHour = 0, zoneMinute = 0;
    char sign = 0;
    int used = 0;
    const int fields = std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u%c%2u:%2u%n", &year, &month, &day, &hour, &minute,
                                   &sign, &zoneHour, &zoneMinute, &used);
    // The %n is not among the eight counted fields; it gives the number of characters read, so
    // text left over after the zone is refused. %c takes any character, hence the test of the
    // sign. A time that ends in Z fills only six fields and is refused too.
    if (fields != 8 || used != static_cast<int>(text.size()) || (sign != '+' && sign != '-')) return std::nullopt;
    const std::optional<DateTime> local =
        DateTime::Parse(Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:00Z", year, month, day, hour, minute));
    if (!local || zoneHour > 14 || zoneMinute > 59) return std::nullopt;
    // The offset says how far the zone is ahead of UTC, so it is subtracted: 07:00-05:00 gives
    // -18000, and taking that away moves the time on five hours to 12:00 UTC.
    const double offset = (zoneHour * 3600.0 + zoneMinute * 60.0) * (sign == '+' ? 1 : -1);
    return local->AddSeconds(-offset);
}

std::optional<DateTime> SummerSpeciaManager::ParseStartTime(const std::string& text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4u:%2u:%2u:%2u:%2u:%2u%n", &year, &month, &day, &hour, &minute, &second, &used) !=
            6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    // The text names no zone and is read as UTC, the same scale as now, so the two can be
    // subtracted directly.
    return DateTime::Parse(
        Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}Z", year, month, day, hour, minute, second));
}

std::string SummerSpeciaManager::Countdown(double seconds) {
    // The fraction is dropped and a negative time reads as zero. Hours do not wrap at a day:
    // 3725.9 gives 01:02:05 and 183600 gives 51:00:00.
    const int64_t whole = std::max<int64_t>(0, static_cast<int64_t>(seconds));
    return Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

void SummerSpeciaManager::OnStart() {
    if (worldClockUrl.empty()) worldClockUrl = services::Url("/api/json/est/now");
    if (useWorldClockApi) {
        Start(LoadBanner());
        Start(InitializeDate());
    }
    // InitializeDate waits kFirstTry seconds before it can show the panel, so this cannot hide a
    // banner that is already due.
    if (summerSpecialAdPanel) summerSpecialAdPanel->SetActive(false);
}

Routine SummerSpeciaManager::LoadBanner() {
    // Without a start time the countdown keeps its own and the banner is still fetched; one that is not six numbers
    // ends here.
    const std::string start = SummerSaleStartTime;
    if (!start.empty()) {
        const std::optional<DateTime> parsed = ParseStartTime(start);
        if (!parsed) co_return;
        startTime = *parsed;
        LogInfo("summerSaleStartTime " + start);
    }

    // An address that begins with a slash lies on the game's own content server.
    const std::string stored = SummerSaleImageUrl;
    const std::string address = stored.starts_with('/') ? services::Url(stored) : stored;
    const std::string path = files::DataPath(kBannerFile);
    if (address.empty()) {
        // With no address set, the picture saved by an earlier download is still shown.
        if (files::Exists(path)) co_await ShowFile();
        co_return;
    }
    if (!IsWebAddress(address)) co_return;
    const http::Transfer transfer = http::Send(intake::Get("picture", address));
    co_await transfer;
    if (!transfer.Result().Succeeded() || !intake::CheckPicture(transfer.Result().body).empty()) co_return;
    // Whatever format it came in, the banner is kept as a PNG of the size it is shown at.
    const pictures::Later later(transfer.Result().body, kBannerFit, true);
    co_await later;
    // The picture is shown and its address remembered only once the file is written, so the
    // preference does not name a picture that failed to reach the disk.
    if (!later.Get().picture || !files::Write(path, later.Get().png)) co_return;
    prefs::SetString("summer_sale_image", stored);
    if (summerSaleImgSp) summerSaleImgSp->texture = later.Get().picture;
}

Routine SummerSpeciaManager::ShowFile() {
    const std::optional<std::string> bytes = files::Read(files::DataPath(kBannerFile));
    if (!bytes || !intake::CheckPicture(*bytes).empty() || !summerSaleImgSp) co_return;
    const pictures::Later later(*bytes, kBannerFit);
    co_await later;
    // The image is tested again because other code may have run during the wait for the decoder.
    if (later.Get().picture && summerSaleImgSp) summerSaleImgSp->texture = later.Get().picture;
}

Routine SummerSpeciaManager::InitializeDate() {
    co_await Seconds(kFirstTry);
    const http::Transfer transfer = http::Send(intake::Get("time", worldClockUrl));
    co_await transfer;
    std::optional<DateTime> serviceTime;
    std::string localTime;  // As the service wrote it, in its own zone.
    if (transfer.Result().Succeeded()) {
        const intake::Result answer =
            intake::Document("time", transfer.Result().body, {.required = {"currentDateTime"}});
        if (answer && (*answer)["currentDateTime"].IsString()) {
            localTime = (*answer)["currentDateTime"].String();
            serviceTime = ParseWorldTime(localTime);
        }
    }
    if (!serviceTime) {
        const std::string error = transfer.Result().error.empty() ? "no time in the answer" : transfer.Result().error;
        if (connectrionRetries < maxRetries) {
            ++connectrionRetries;
            LogError(Format("Error Loading World Clock. Retrying connection {0}", connectrionRetries));
            // The retry is a nested call that does all the remaining work, so this one has nothing
            // to do afterwards but return. With maxRetries at 3 there are at most four requests,
            // each after its own delay.
            co_await InitializeDate();
        } else {
            isErrorConnect = true;
            errorMessage = error;
            LogError("Error Loading World Clock:" + error);
        }
        co_return;
    }
    LogInfo("now local " + localTime);
    // The service gives minutes only.
    now = serviceTime->AddSeconds(clocks::UtcNow().ticks / DateTime::kTicksPerSecond % 60);
    LogInfo("now UTC" + now.ToString());
    isInitialized = true;
    time = startTime.SecondsSince(now);
    // The same limit of one second ends the countdown in Update, so a sale that is already over is
    // never shown for a frame.
    if (time >= 1 && summerSpecialAdPanel) {
        // Shown with its time, not the template's zeros, in the frame it appears.
        if (timeLeftText) timeLeftText->text = Countdown(time);
        summerSpecialAdPanel->SetActive(true);
    }
    LogInfo(Format("Diff {0}", time));
}

void SummerSpeciaManager::Update() {
    // Until the service has answered, time is still 0, which would otherwise count as a finished
    // sale and end it for good.
    if (!isInitialized || isPramotionEnd) return;
    time -= clocks::DeltaTime();
    if (time < 1) {
        isPramotionEnd = true;
        if (summerSpecialAdPanel) summerSpecialAdPanel->SetActive(false);
        return;
    }
    if (timeLeftText) timeLeftText->text = Countdown(time);
}

void SummerSpeciaManager::OpenOffers() {
    SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    if (!offers || !offers->CanShowSpecialOffer()) return;
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    int nearest = 0;
    double gap = std::numeric_limits<double>::max();
    for (int index = 0; index < std::ssize(offers->DataModel.offers); ++index) {
        if (!offers->CanShowSpecialOffer(index)) continue;
        // The offer whose remaining time lies closest to the banner's wins: with 3600 left, offers
        // at 3000 and 7200 are 600 and 3600 apart, so the first is taken. On a tie the lower index
        // stays, and index 0 is used when no offer passes the test.
        const double apart = std::abs(offers->OfferTimeInSecs(index) - time);
        if (apart < gap) {
            gap = apart;
            nearest = index;
        }
    }
    offers->ShowOffer(nearest, "summer_special");
}

ui::Node BuildSummerSpecial(ui::Node parent, float width) {
    using namespace theme;
    const float height = width * 90 / 600;
    const ui::Node holder = ui::Row(parent).Named("summer_special");
    // The component sits on the holder and not on the panel, so hiding the panel leaves the
    // component's own object active.
    auto& manager = holder->Add<SummerSpeciaManager>();
    const ui::Node panel = ui::Row(holder, kTight).Named("summer_banner");
    panel->Add<ui::Button>().clicked.Add(manager, &SummerSpeciaManager::OpenOffers);
    manager.summerSpecialAdPanel = panel;
    manager.summerSaleImgSp = ui::Picture(panel, "picture", "").Size(width, height).Round(kRadius).Shadow(12);
    const ui::Node clock = Glass(panel, "countdown").Row(kTight, {kGap, kTight}).Round();
    Icon(clock, "timer", 24).Tint(kAmber);
    manager.timeLeftText = Label(clock, "00:00:00").Font(text::Font::Heavy).Tint(kAmber).OneLine();
    return holder;
}
