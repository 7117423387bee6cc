#include <set>

#include "engine/net/network.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "engine/ui/inspect.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/dialogs/no_internet_popup.h"
#include "game/content/show_download_car_popup.h"
#include "game/theme/theme.h"
#include "support/services_test.h"

namespace {

class PopupHandlerTest : public ServicesTest {
protected:
    PopupHandlerTest() { LaunchToEmptyScene(); }
};

TEST_F(PopupHandlerTest, AFailureIsRetriedOnceByTheReturningConnectionOrByThePlayersOk) {
    int retries = 0;
    const Action retry{Forever(), [&retries] { ++retries; }};
    RunFor(3);  // What the start fetches has arrived.
    ASSERT_EQ(ui::Dialog::ShownCount(), 0);
    network::SetConnected(false);
    const auto handler = std::make_shared<DownloadPopupHandlerWithRetry>(nullptr, retry);
    // A failure while the retry waits joins it: one dialog, one retry.
    for (int i = 0; i < 3; ++i) handler->OnDownloadRequestFailed("NetworkError");
    RunFor(3);
    EXPECT_EQ(ui::Dialog::ShownCount(), 1);
    EXPECT_TRUE(ui::ShowsText(Tr("MapDownloads.OOPSNOInternet.Text")));
    EXPECT_EQ(retries, 0) << "offline, nothing is retried";

    network::SetConnected(true);
    RunFor(3);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0) << "the retry closes the dialog it answers, without a second retry";

    // Once retried, the next failure starts the cycle again.
    handler->OnDownloadRequestFailed("NetworkError");
    RunFrames(2);
    EXPECT_EQ(ui::Dialog::ShownCount(), 1);
    RunFor(3);
    EXPECT_EQ(retries, 2);

    // The player's Ok retries at once, and the connection's return then does nothing more.
    DownloadPopupHandlerWithRetry(nullptr, retry).OnDownloadRequestFailed("TimeOut");
    RunFrames(2);
    Tap("ok");
    EXPECT_EQ(retries, 3);
    RunFor(3);
    EXPECT_EQ(retries, 3);

    // The map's error dialog retries on its one button, which answers Cancel.
    MapExtension::UI::Popups::MapDownloadPopupHandler(nullptr, retry).OnDownloadRequestFailed("NoConnectionToServer");
    RunFrames(2);
    Tap("cancel");
    EXPECT_EQ(retries, 4);
    RunFor(3);
    EXPECT_EQ(retries, 4);
}

TEST_F(PopupHandlerTest, LackOfSpaceHasItsOwnDialogWhoseOneButtonRetries) {
    DownloadPopupHandler(nullptr).OnDownloadRequestFailed("LowMemory");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Not enough space"));
    Tap("ok");

    // Space does not come back with the connection: the player's answer is what retries, with either handler.
    int retries = 0;
    const Action retry{Forever(), [&retries] { ++retries; }};
    DownloadPopupHandlerWithRetry(nullptr, retry).OnDownloadRequestFailed("LowMemory");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Not enough space"));
    Tap("ok");
    EXPECT_EQ(retries, 1);
    MapExtension::UI::Popups::MapDownloadPopupHandler(nullptr, retry).OnDownloadRequestFailed("LowMemory");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Not enough space"));
    EXPECT_FALSE(ui::FindTappable("ok").has_value()) << "the map's retry answers Cancel";
    Tap("cancel");
    EXPECT_EQ(retries, 2);
}

TEST_F(PopupHandlerTest, AStoppedDownloadClosesItsDialogAndANeverShownOneIsDestroyedToo) {
    ui::Dialog* dialog = ui::Dialog::Create("DownloadCarPopup");
    ASSERT_TRUE(dialog);
    const Ref<ShowDownloadCarPopup> popup = dialog->Self().Get<ShowDownloadCarPopup>();
    DownloadPopupHandler handler(popup.Get());
    handler.OnDownloadRequestProgress("car", int64_t{1000});
    handler.OnDownloadRequestStopped();
    RunFrames(2);
    EXPECT_FALSE(popup) << "never shown, yet gone";
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
}

TEST_F(PopupHandlerTest, EachAnswerToACancelIsReportedAndLeadsWhereItSays) {
    const struct {
        const char* popup;
        const char* answer;
        const char* button;
    } cases[] = {{"DownloadCarPopup", "yes", "stay_stuck"},
                 {"DownloadCarPopup", "no", "take_me_there"},
                 {"MapDownloadPopup", "yes", "stay_stuck"},
                 {"MapDownloadPopup", "no", "take_me_there"}};
    for (const auto& [name, answer, button] : cases) {
        ui::Dialog* dialog = ui::Dialog::Create(name);
        ASSERT_TRUE(dialog) << name;
        const Ref<ShowDownloadWallPopup> popup = dialog->Self().GetInChildren<ShowDownloadWallPopup>();
        std::string outcome;
        popup->OnDownloadCancelYesPressed = {Forever(), [&outcome] { outcome = "yes"; }};
        popup->OnDownloadCancelNoPressed = {Forever(), [&outcome] { outcome = "no"; }};
        // The car's transfer stops at the cancel itself, and its stop closes the dialog before the answer comes.
        if (std::string_view(name) == "DownloadCarPopup")
            popup->SetInfo({Forever(), [popup] {
                                if (popup) popup->Close();
                            }});
        popup->Show();
        RunFrames(2);
        Tap("cancel");
        Tap(answer);
        EXPECT_EQ(outcome, answer) << name;
        const std::string report = LastSent("display_new_city_download_cancel");
        EXPECT_NE(report.find(std::string("button_name='") + button + "'"), std::string::npos) << name << " " << answer;
        // The map's dialog stands behind the question, and the report says how far its download had come.
        if (std::string_view(name) == "MapDownloadPopup") {
            EXPECT_NE(report.find("downloaded_size='0%'"), std::string::npos) << report;
        }
        if (popup) popup->Close();  // The map's dialog comes back after a No.
        RunFrames(2);
    }
}

TEST_F(PopupHandlerTest, ADownloadDialogSaysOneOfItsLinesAndCanNameTheFileItFetches) {
    ui::Dialog* dialog = ui::Dialog::Create("DownloadWallPopup");
    ASSERT_TRUE(dialog);
    ShowDownloadWallPopup& popup = *dialog->Self().GetInChildren<ShowDownloadWallPopup>();
    EXPECT_EQ(popup.Descriptions, std::vector<std::string>{"Download.Wall.Text"});
    popup.Descriptions = {"Download.Car.Text", "Download.Map.Text"};
    const std::vector<std::string> lines{text::Upper(Tr("Download.Car.Text")), text::Upper(Tr("Download.Map.Text"))};
    std::set<std::string> said;
    for (int i = 0; i < 12; ++i) {
        RunFrames(1);  // Each showing draws from a new source, seeded by the clock.
        popup.Show();
        said.insert(dialog->text->text);
        EXPECT_EQ(dialog->title->text, text::Upper(Tr("Download.Wall.Title")));
        dialog->Finish(ui::DialogResult::Custom);
    }
    EXPECT_EQ(said, std::set<std::string>(lines.begin(), lines.end()));
}

TEST_F(PopupHandlerTest, ProgressShowsTheShareOfAKnownTotalOrElseTheRoundedFraction) {
    const struct {
        int64_t total;
        bool showFileName;
        float fraction;
        int64_t bytes;  ///< Used when above 0, in place of the fraction.
        const char* shown;
    } cases[] = {
        {2000, false, 0, 1000, "50%"}, {2000, true, 0, 1000, "washington...50%"},
        {2000, false, 0.5f, 0, "50%"},  // A fraction becomes bytes of the total.
        {1000, false, 0, 999, "99%"},   // The share is cut, not rounded.
        {0, false, 0.125f, 0, "12%"},   // Halves go to the even neighbour.
        {0, false, 0.375f, 0, "38%"},  {0, true, 0.5f, 0, "washington...50%"},
        {0, false, 0, 500, "0%"},  // Bytes of an unknown total show nothing.
    };
    for (const auto& [total, showFileName, fraction, bytes, shown] : cases) {
        ui::Dialog* dialog = ui::Dialog::Create("DownloadWallPopup");
        ASSERT_TRUE(dialog);
        ShowDownloadWallPopup& popup = *dialog->Self().GetInChildren<ShowDownloadWallPopup>();
        popup.showFileName = showFileName;
        popup.SetInfo({}, total);
        bytes > 0 ? popup.UpdateProgress("washington", bytes) : popup.UpdateProgress("washington", fraction);
        EXPECT_EQ(popup.progressText->text, shown) << total << " " << fraction << " " << bytes;
        Destroy(dialog->Self());
    }

    // Once the total is unknown, the share is not shown again; past 98 % of a known total the cancel goes.
    ui::Dialog* dialog = ui::Dialog::Create("DownloadWallPopup");
    ShowDownloadWallPopup& popup = *dialog->Self().GetInChildren<ShowDownloadWallPopup>();
    popup.SetInfo({}, 0);
    popup.SetInfo({}, 1000);
    popup.UpdateProgress("", 0.25f);
    EXPECT_EQ(popup.progressText->text, "25%");
    EXPECT_FALSE(popup.showSizeInfo);
    ui::Dialog* sized = ui::Dialog::Create("DownloadWallPopup");
    ShowDownloadWallPopup& known = *sized->Self().GetInChildren<ShowDownloadWallPopup>();
    known.SetInfo({}, 1000);
    known.UpdateProgress("", int64_t{999});
    EXPECT_FALSE(known.cancelButton->IsActiveSelf());
}

TEST_F(PopupHandlerTest, ACompletedDownloadShowsItsFullBarBeforeTheDialogCloses) {
    ui::Dialog* dialog = ui::Dialog::Create("DownloadWallPopup");
    ASSERT_TRUE(dialog);
    const Ref<ShowDownloadWallPopup> popup = dialog->Self().GetInChildren<ShowDownloadWallPopup>();
    DownloadPopupHandler handler(popup.Get());
    handler.OnDownloadRequestStarted(nullptr, 4000);
    RunFrames(2);
    EXPECT_TRUE(popup->IsShowing());
    handler.OnDownloadRequestCompleted();
    RunFrames(2);
    EXPECT_EQ(popup->progressText->text, "100%");
    EXPECT_TRUE(popup) << "the full bar stays for a moment";
    RunFor(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupHandlerTest, DownloadDialogsShowTheGamesLogoEachTimeTheyComeUp) {
    for (const std::string_view name : {"DownloadCarPopup", "DownloadCancelPopup", "MapDownloadCancelPopup"}) {
        ui::Dialog* dialog = ui::Dialog::Create(name);
        ASSERT_TRUE(dialog) << name;
        DownloadLogo* logo = dialog->Self().Get<ShowDownloadCarPopup>();
        if (!logo) logo = dialog->Self().Get<ShowDownloadCancelPopup>();
        ASSERT_TRUE(logo && logo->logoOpenWorld) << name;
        EXPECT_EQ(logo->logoOpenWorld->sprite, DownloadLogo::kLogoSprite) << name;
        Destroy(dialog->Self());
    }

    // A dialog of an error, with its own picture, shows it whenever it is enabled again.
    LoadScene([](Object& root) {
        Object& popup = root.AddChild("DownloadCarErrorPopup");
        ShowDownloadCarErrorPopup& error = popup.Add<ShowDownloadCarErrorPopup>();
        error.logoOpenWorld = &popup.AddChild("logo").Add<ui::Image>();
        error.QMRTZ_Sprite = "ui/icons/warning";
    });
    Object* popup = FindObject("DownloadCarErrorPopup");
    ASSERT_TRUE(popup);
    ShowDownloadCarErrorPopup& error = popup->Require<ShowDownloadCarErrorPopup>();
    EXPECT_EQ(error.logoOpenWorld->sprite, "ui/icons/warning");
    error.logoOpenWorld->sprite.clear();
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_EQ(error.logoOpenWorld->sprite, "ui/icons/warning");
}

TEST_F(PopupHandlerTest, TheNoInternetNoticeReportsItsFirstShowingAndOkClosesItOnlyOnceOnline) {
    Ref<NoInternetPopup> popup;
    LoadScene([&popup](Object& root) { popup = &BuildNoInternetPopup(theme::Screen(root, "Screen")); });
    RunFrames(2);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(NoInternetPopup::IsActive);
    const size_t before = CountSent("display_no_internet");
    popup->Show();
    popup->Show();
    EXPECT_TRUE(NoInternetPopup::IsActive);
    EXPECT_EQ(CountSent("display_no_internet"), before + 1) << "one report for the showing";

    network::SetConnected(false);
    Tap("ok");
    EXPECT_TRUE(popup->Self().IsActiveSelf()) << "still offline";
    EXPECT_TRUE(NoInternetPopup::IsActive);
    network::SetConnected(true);
    Tap("ok");
    EXPECT_FALSE(popup->Self().IsActiveSelf());
    EXPECT_FALSE(NoInternetPopup::IsActive);
    EXPECT_EQ(CountSent("display_no_internet"), before + 3) << "every tap is reported";

    // Shown over a notice that stands already, it is not counted as up: only its own showing counts.
    popup->Self().SetActive(true);
    popup->Show();
    EXPECT_FALSE(NoInternetPopup::IsActive);
    popup->Close();
    EXPECT_FALSE(popup->Self().IsActiveSelf());
}

}  // namespace
