#include <set>

#include "engine/net/network.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "engine/ui/inspect.h"
#include "game/content/dialogs/download_popup_handler.h"
#include "game/content/show_download_car_popup.h"
#include "support/services_test.h"

namespace {

class PopupHandlerTest : public ServicesTest {
protected:
    PopupHandlerTest() { LaunchToEmptyScene(); }
};

TEST_F(PopupHandlerTest, FailuresWhileARetryWaitsJoinItWithOneDialog) {
    int retries = 0;
    const Action retry{Forever(), [&retries] { ++retries; }};
    network::SetConnected(false);
    for (int i = 0; i < 4; ++i) DownloadPopupHandlerWithRetry(nullptr, retry).OnDownloadRequestFailed("NetworkError");
    RunFor(3);
    EXPECT_EQ(ui::Dialog::ShownCount(), 1);
    EXPECT_EQ(retries, 0) << "offline, nothing is retried";

    network::SetConnected(true);
    RunFor(3);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0) << "the retry closes the dialog it answers";
    EXPECT_FALSE(DownloadPopupHandlerWithRetry::IsRetryPending());

    // The player's Ok retries at once, and the connection's return then does nothing more.
    DownloadPopupHandlerWithRetry(nullptr, retry).OnDownloadRequestFailed("Request timeout");
    RunFrames(2);
    Tap("ok");
    EXPECT_EQ(retries, 2);
    RunFor(3);
    EXPECT_EQ(retries, 2);
}

TEST_F(PopupHandlerTest, LackOfSpaceHasItsOwnDialog) {
    DownloadPopupHandler(nullptr).OnDownloadRequestFailed("LowMemory");
    RunFrames(2);
    EXPECT_TRUE(ui::ShowsText("Not enough space"));
}

TEST_F(PopupHandlerTest, AStoppedDownloadClosesItsDialogAndANeverShownOneIsDestroyedToo) {
    ui::Dialog* dialog = ui::Dialog::Create("DownloadCarPopup");
    ASSERT_TRUE(dialog);
    const Ref<ShowDownloadCarPopup> popup = dialog->Self().Get<ShowDownloadCarPopup>();
    DownloadPopupHandler handler(popup.Get());
    handler.OnDownloadRequestProgress("car", 0.5f, 1000);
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
        const Ref<IDownloadPopup> popup = dialog->Self().GetInChildren<IDownloadPopup>();
        std::string outcome;
        popup->OnDownloadCancelYesPressed = {Forever(), [&outcome] { outcome = "yes"; }};
        popup->OnDownloadCancelNoPressed = {Forever(), [&outcome] { outcome = "no"; }};
        popup->Show();
        RunFrames(2);
        Tap("cancel");
        Tap(answer);
        EXPECT_EQ(outcome, answer) << name;
        EXPECT_NE(LastSent("display_new_city_download_cancel").find(std::string("button_name='") + button + "'"),
                  std::string::npos)
            << name << " " << answer;
        if (popup) popup->Close();  // The map's dialog comes back after a No.
        RunFrames(2);
    }
}

TEST_F(PopupHandlerTest, ADownloadDialogSaysOneOfItsLinesAndCanNameTheFileItFetches) {
    ui::Dialog* dialog = ui::Dialog::Create("DownloadWallPopup");
    ASSERT_TRUE(dialog);
    IDownloadPopup& popup = *dialog->Self().GetInChildren<IDownloadPopup>();
    EXPECT_EQ(popup.Descriptions, std::vector<std::string>{"Download.Wall.Text"});
    popup.Descriptions = {"Download.Car.Text", "Download.Map.Text"};
    const std::vector<std::string> lines{Tr("Download.Car.Text"), Tr("Download.Map.Text")};
    std::set<std::string> said;
    for (int i = 0; i < 12; ++i) {
        popup.Show();
        said.insert(dialog->text->text);
        dialog->Finish(ui::DialogResult::Custom);
    }
    EXPECT_EQ(said, std::set<std::string>(lines.begin(), lines.end()));

    popup.UpdateProgress("washington", 0.5f);
    EXPECT_EQ(popup.percentage->text, "50%");
    popup.showFileName = true;
    popup.UpdateProgress("washington", 0.5f);
    EXPECT_EQ(popup.percentage->text, "washington...50%");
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

}  // namespace
