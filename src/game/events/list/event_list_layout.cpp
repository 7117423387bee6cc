/*
 * Builds the event list's screen once and refits it to the city being driven when it opens.
 * BuildEventList makes the panel, cards and links, hands them to an EventlistCustomizer on the
 * same scrim, applies LA's layout and hides the scrim. On a later opening in free mode OnEnable
 * switches the city's objects, spacing, panel and links. The customizer skips references that are
 * unset, so its methods can run on a partly filled list.
 */
#include "game/events/list/event_list_layout.h"

#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/scroll_view.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/hud/ui_manager.h"
#include "game/theme/theme.h"

using ui::Node;

// Outside free mode, or for a map that is neither LA nor Washington, everything stays as it was
// last laid out.
void EventlistCustomizer::OnEnable() {
    if (VNLGameConstants::curMode != ChapterMode::FREE) return;
    const bool washington = LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON;
    if (!washington && LevelDataManager::lastPlayedMap != LevelDataManager::MAPS::LA) return;
    // Switching off comes before switching on, so an object standing in both of a city's lists
    // would end up shown.
    for (const Ref<Object>& object : washington ? objectsToDisableinWashington : objectsToDisableinLA) {
        if (object) object->SetActive(false);
    }
    // LA spaces its list before it switches its own objects on, Washington after.
    if (!washington) SetSpacing(laLayout);
    for (const Ref<Object>& object : washington ? objectsToEnableinWashington : objectsToEnableinLA) {
        if (object) object->SetActive(true);
    }
    if (washington) SetSpacing(washingtonLayout);
    // Only LA passes true here: its list goes back to the top and its scroll view pauses, while
    // Washington's content is left where it was.
    PlacePanel(washington ? washingtonLayout : laLayout, !washington);
    // The other city: to be fetched while it was never driven, else to be visited.
    const bool otherNeverDriven = washington ? VNLGameConstants::LAFtue.Get() : VNLGameConstants::WashintonFtue.Get();
    if (downloadMap) downloadMap->SetActive(otherNeverDriven);
    if (visitMap) visitMap->SetActive(!otherNeverDriven);
}

// Scales by height alone. On a canvas with a reference height of 720 the factor is 720 / 1080,
// about 0.667, so Washington's top margin of 142 becomes about 94.7. Without a canvas above it,
// layout units are used as they are.
float EventlistCustomizer::ToCanvas() const {
    const ui::Canvas* canvas = Self().GetInParents<ui::Canvas>();
    return canvas ? canvas->referenceSize.y / kLayoutHeight : 1;
}

void EventlistCustomizer::Apply(const CityLayout& layout, bool scrollsAgain) {
    SetSpacing(layout);
    PlacePanel(layout, scrollsAgain);
}

void EventlistCustomizer::SetSpacing(const CityLayout& layout) {
    if (!verticalLayout) return;
    const float scale = ToCanvas();
    verticalLayout->padding.top = layout.topMargin * scale;
    verticalLayout->gap = layout.spacing * scale;
}

void EventlistCustomizer::PlacePanel(const CityLayout& layout, bool scrollsAgain) {
    const float scale = ToCanvas();
    if (bg) {
        // The layout's 1080 rows stand in the middle of a screen taller than 16:9, as they fill a wide one.
        bg->SetAnchor(ui::kCentre);
        bg->pivot = ui::kCentre;
        // The layout measures from the screen's foot but the anchor is the centre, so half the
        // height comes off. LA's 512 becomes -28, and its panel of 1020 spans rows 2 to 1022;
        // Washington's 470 becomes -70, and its 900 span rows 20 to 920.
        bg->SetPosition((layout.bgPosition - Vec2{0, kLayoutHeight / 2}) * scale);
        bg->size = layout.bgSize * scale;
    }
    if (!scrollsAgain) return;
    if (container) container->SetPosition({0, 0});
    Start(&EventlistCustomizer::ScrollDelay);
}

// Switches the whole scroll object off and on again around the wait. The reference is tested anew
// after the wait, as it may have changed in between.
Routine EventlistCustomizer::ScrollDelay() {
    if (scrollView) scrollView->SetActive(false);
    co_await Seconds(scrollDelay);
    if (scrollView) scrollView->SetActive(true);
}

namespace {

// What tells one card from another. `title` and `text` are localisation keys, looked up when the
// card is built; `name` also makes the button's name, so "valet" gives "valet_drive".
struct KindCard {
    const char* name;
    const char* icon;
    const char* title;
    const char* text;
    Color colour;
};

// Returns the whole tile, so that a caller can put it in a city's lists and show or hide the card
// as one object.
Node AddCard(Node column, const KindCard& card, Action drive) {
    const Node tile = theme::Card(column, card.name).FillWidth().Height(150);
    const Node row = tile.Row(20, {20, 16}).Align({0, 0.5f});
    ui::Shape(row, "swatch", card.colour).Size(96).Round(20);
    // The icon is placed on the shape made just above, found by its name; the two names must stay
    // the same.
    theme::Icon(row.Find("swatch"), card.icon, 56).At(ui::kCentre);
    const Node words = ui::Column(row, 6).Grow().Align({0, 0.5f});
    theme::Title(words, Tr(card.title)).UpperCase();
    theme::Body(words, Tr(card.text)).Align({0, 0.5f});
    theme::Primary(row, std::string(card.name) + "_drive", Tr("Events.List.Drive"), drive, "play");
    return tile;
}

}  // namespace

Object& BuildEventList(Object& root) {
    const Node canvas = theme::Screen(root, "EventList", theme::kScreenOrder);
    const Node scrim = theme::Scrim(canvas, "eventsListParentPanel");
    EventlistCustomizer& list = scrim->Add<EventlistCustomizer>();
    // Known before its first opening, for the HUD's events button looks for it.
    EventlistCustomizer::instance = list;
    // Placed and sized for the city each time it opens.
    const Node panel = theme::Panel(scrim, "bg").At(ui::kCentre);
    // SetSpacing and PlacePanel work through these references, so they have to be filled before
    // the Apply at the end, which would otherwise leave the list without its first layout.
    list.bg = &panel.As<ui::Frame>();
    const Node top = ui::Row(panel, 12, {24, 16}).FillWidth().At(ui::kTop);
    theme::Heading(top, Tr("Events.List.Title")).UpperCase();
    ui::Spacer(top);
    // Inside the corner: the panel reaches the screen's edges.
    theme::CloseButton(panel, {list,
                               [] {
                                   if (UIManager::ui()) UIManager::ui()->CloseEventListPanelFirebaseEventsOn();
                               }})
        .At(ui::kTopRight, {-16, -16});

    const ui::Scroller scroller = ui::Scroll(panel, "scroll", ui::ScrollView::Axis::Vertical, 20, {24, 6});
    scroller.view.Span({0, 0}, {1, 1}).Fill({0, 84, 0, 16});
    list.scrollView = scroller.view;
    list.container = &scroller.content.As<ui::Frame>();
    list.verticalLayout = &scroller.content.As<ui::Arrangement>();

    // The returned tile is not kept, for this card stands in neither city's lists and so shows in
    // both; the same goes for the valet card.
    AddCard(scroller.content,
            {"passengers", "person", "Events.List.DrivePassengers", "Events.List.DrivePassengers.Text",
             Color::Hex(0x2fbf71)},
            {list, [] {
                 // The instance is looked up at the tap, not when the list is built, so the card
                 // can be made before its loader exists.
                 if (DrivePassengerEventUI::instance) DrivePassengerEventUI::instance->DriveFromList();
             }});
    const Node speed =
        AddCard(scroller.content,
                {"speed", "speed", "Events.List.SpeedControl", "Events.List.SpeedControl.Text", Color::Hex(0xff5a36)},
                {list, [] {
                     if (SpeedControlEventLoaderMenu::instance) SpeedControlEventLoaderMenu::instance->LoadEvent();
                 }});
    AddCard(scroller.content,
            {"valet", "parking", "Events.List.ValetParking", "Events.List.ValetParking.Text", Color::Hex(0x3d8bff)},
            {list, [] {
                 if (ValetparkingEventLoaderMenu::instance) ValetparkingEventLoaderMenu::instance->LoadEvent();
             }});
    const Node stunts = AddCard(
        scroller.content, {"stunts", "cone", "Events.List.Stunts", "Events.List.Stunts.Text", Color::Hex(0xb455ff)},
        {list, [] {
             if (StuntEventLoaderMenu::instance) StuntEventLoaderMenu::instance->LoadEvent();
         }});
    // Washington's list opens lower, with its city named in the room that its top margin leaves above the card.
    const Node city = ui::Row(scroller.content, 12).Float().At(ui::kTop, {0, -28}).Align({0.5f, 0.5f});
    theme::Icon(city, "pin", 40).Tint(theme::kAmber);
    theme::Title(city, Tr("MapDownloads.Washington.Name")).UpperCase();
    // The two cities' lists mirror each other: whatever one city switches off, the other must
    // switch on, or it would stay hidden after a change of city. The banner is off in LA and on in
    // Washington; the speed and stunt cards are the reverse.
    list.objectsToDisableinLA = {city};
    list.objectsToEnableinWashington = {city};
    list.objectsToDisableinWashington = {speed, stunts};
    list.objectsToEnableinLA = {speed, stunts};

    // The other city, fetched or visited from the city choice.
    const Node other = ui::Row(scroller.content, 16, {8, 4}).FillWidth().Align({0.5f, 0.5f});
    // Both links open the same map options. OnEnable shows one of them at a time, and only the
    // visit link sends a report first.
    list.downloadMap = theme::Link(other, "downloadMap", Tr("Events.List.DownloadMap"),
                                   {list, [] {
                                        if (LevelDataManager::instance)
                                            LevelDataManager::instance->ShowFreeDriveMapOptions(true);
                                    }});
    list.visitMap = theme::Link(other, "visitMap", Tr("Events.List.VisitMap"),
                                {list, [] {
                                     if (OpenWorldEventsUIManager::instance)
                                         OpenWorldEventsUIManager::instance->VisitMapFirebaseEvent();
                                     if (LevelDataManager::instance)
                                         LevelDataManager::instance->ShowFreeDriveMapOptions(true);
                                 }});
    // Until a city lays it out, the list has LA's layout.
    list.Apply(list.laLayout, false);
    // Hidden last, once all references are set, so that the next opening activates a complete
    // list.
    scrim->SetActive(false);
    return scrim;
}
