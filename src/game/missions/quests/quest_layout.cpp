/*
 * Builds the quest screen in code and ties its parts together. One holder object carries the quest
 * manager, the car list and the task manager, and the screen hangs below it. Each panel gets its
 * view component, whose widgets are made empty or with a starting picture, and the manager
 * receives a pointer to each view. Nothing is loaded into the views here: that begins when the
 * manager opens the canvas.
 */
#include "engine/storage/assets.h"
#include "game/missions/quests/quest_manager.h"
#include "game/missions/quests/quest_views.h"
#include "game/missions/quests/task_manager.h"
#include "game/theme/theme.h"

using namespace theme;

namespace VNL::QuestSystem {
namespace {

constexpr char kDocument[] = "GameData/QuestData.json";
constexpr char kCars[] = "GameData/QuestCars.json";

/// Pictures by `QuestTaskType` and by `RewardType` number.
const std::vector<std::string> kTaskIcons = {"parking", "speed", "person", "bolt", "trophy"};
// The position is the enum number, so the order must follow RewardType: keys is 2 and finds "key".
const std::vector<std::string> kRewardIcons = {"coins", "blueprint", "key", "car"};

// Keeps the order of the names, so an enum number that picks an icon name picks its sprite too.
std::vector<std::string> Sprites(const std::vector<std::string>& icons) {
    std::vector<std::string> sprites;
    for (const std::string& icon : icons) sprites.push_back(IconSprite(icon));
    return sprites;
}

// Makes one line of the cycle list. The view is a component of the row itself, so the returned
// reference lasts as long as the row.
QuestInfoView& AddRow(Node column) {
    const Node row = Card(column, "quest").Row(kGap, {kGap, kTight}).FillWidth();
    QuestInfoView& view = row->Add<QuestInfoView>();
    view.panelCGroup = row;
    const Node words = ui::Column(row, 0).Grow().Align(ui::kLeft);
    view.questTitle = Label(words, "");
    view.idText = Caption(words, "");
    view.timerText = Label(row, "");
    view.timerText->color = kAmber;
    const Node done = ui::Shape(row, "done", kGreen).Size(32).Round();
    Icon(done, "check", 24);
    // The disc is the parent of the tick, so switching finishLabel on or off takes both along.
    view.finishLabel = done;
    return view;
}

// Serves plain and combo tasks alike; the flag changes only the card's name.
TaskView& AddTask(Object& parent, bool combo) {
    const Node row = Card(parent, combo ? "combo" : "task").Row(kGap, {kGap, kTight}).FillWidth();
    TaskView& view = row->Add<TaskView>();
    view.taskImage = ui::Picture(row, "picture", IconSprite("parking")).Size(40);
    const Node words = ui::Column(row, 0).Grow().Align(ui::kLeft);
    view.titleText = Label(words, "");
    view.taskDetialsText = Caption(words, "");
    view.rewardImage = ui::Picture(row, "reward", IconSprite("coins")).Size(32);
    view.rewardText = Label(row, "");
    // Both buttons are made for every task, and which of them shows is left to the view.
    view.goBtn = Primary(row, "go", Tr("Quest.Go.Button"), {view, &TaskView::GoPressed});
    view.claimBtn = Button(row, Tone::Positive, "claim", Tr("Quest.Claim.Button"), {view, &TaskView::ClaimPressed});
    return view;
}

// The order of this list matters: CreateCycle picks the prize car from it by cycle number.
std::vector<std::string> CarList() {
    std::vector<std::string> cars;
    // The document is held while its list is walked: a range over a temporary's member would outlive it.
    const Json document = assets::ReadJson(kCars);
    for (const Json& car : document["carList"].Items()) cars.push_back(car.String());
    return cars;
}

}  // namespace

// The manager is made first because the close button binds to it and each view is handed to it as
// soon as it is built.
void BuildQuestSystem(Object& root) {
    Object& holder = root.AddChild("QuestSystem");
    QuestManager& manager = holder.Add<QuestManager>();
    manager.questSystemObject = holder;
    // Only the text is kept here; QuestManager::InitQuestSystem parses it each time it runs.
    manager.questDataTxtAsset = assets::Read(kDocument).value_or("");
    QuestCycleRewardHandler& cars = holder.Add<QuestCycleRewardHandler>();
    cars.carList = CarList();
    manager.questCycleRewardHanlder = &cars;
    TaskManager& tasks = holder.Add<TaskManager>();
    // The two point at each other: the manager passes a started task on through its own pointer.
    tasks.questManager = &manager;
    manager.taskManager = &tasks;

    const Node screen = Screen(holder, "QuestScreen", kPopupOrder);
    manager.questCanvas = screen;
    Backdrop(screen);
    TopBar(screen, Tr("Quest.Title"), {manager, &QuestManager::CloseQuestCanvas});
    const Node body = ui::Row(screen, kGap).Fill({kMargin, 112, kMargin, kMargin});

    const Node list = Panel(body, "cycle").Column(kTight, {kGap}).Width(360).FillHeight();
    QuestCycleView& cycle = list->Add<QuestCycleView>();
    // One row for each quest that CreateCycle draws, as both go by questCount.
    for (int i = 0; i < QuestManager::questCount; ++i) cycle.infoviews.emplace_back(&AddRow(list));
    manager.questCycleView = &cycle;

    const Node tasksPanel = Panel(body, "tasks").Column(kGap, {kGap}).Grow().FillHeight();
    QuestView& quest = tasksPanel->Add<QuestView>();
    quest.questTitle = Title(tasksPanel, "");
    quest.taskListPanel = ui::Column(tasksPanel, kTight).Named("task_list").FillWidth();
    // The view makes its task cards through these two factories. They capture nothing and get the
    // parent from the caller, so they remain usable after this function returns.
    quest._taskView = [](Object& parent) -> TaskView& { return AddTask(parent, false); };
    quest._comboTaskView = [](Object& parent) -> TaskView& { return AddTask(parent, true); };
    quest.taskSprites = Sprites(kTaskIcons);
    quest.rewardSprites = Sprites(kRewardIcons);
    // Belongs to the cycle view although it sits in the tasks panel, so it is the list on the left
    // that fills it.
    cycle.questCycleRewardImage = ui::Picture(tasksPanel, "cycle_car", IconSprite("car")).Size(256, 144);
    manager.questView = &quest;

    // Covers the whole screen and takes the touches, so the panels beneath cannot be used during a
    // wait. It stays hidden until the manager calls ShowQuestComplete.
    const Node wait = ui::Shape(screen, "wait", kScrim).Fill().BlockTouches().Column(kGap);
    QCompleteView& waitView = wait->Add<QCompleteView>();
    waitView.titleText = Heading(wait, "");
    waitView.detailText = Body(wait, "");
    waitView.timerText = Title(wait, "");
    waitView.timerText->color = kAmber;
    wait->SetActive(false);
    manager.qCompleteView = &waitView;

    // The same kind of cover for the cycle's car, which ShowQCycleRewardPopup brings up once every
    // quest is claimed.
    const Node reward = ui::Shape(screen, "car_reward", kScrim).Fill().BlockTouches().Column(kGap);
    QCycleRewardView& rewardView = reward->Add<QCycleRewardView>();
    rewardView.rewardImg = ui::Picture(reward, "car", IconSprite("car")).Size(512, 288);
    rewardView.claimBtn =
        Primary(reward, "claim_car", Tr("Quest.Claim.Button"), {rewardView, &QCycleRewardView::ClaimReward});
    reward->SetActive(false);
    manager.carRewardPopup = &rewardView;

    // The finished screen starts hidden; ShowQuestCanvas turns it on and then fills it.
    manager.questCanvas->SetActive(false);
}

}  // namespace VNL::QuestSystem
