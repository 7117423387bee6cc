#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

/// The seasonal banner: a remote picture with a countdown to a remotely set date-time, measured against a web time
/// service. It shows only while the time is known and at least a second is left.
class SummerSpeciaManager : public Component {
public:
    bool useWorldClockApi = true;
    std::string worldClockUrl;  ///< Its answer carries "currentDateTime" as "2030-01-01T07:00-05:00".
    int connectrionRetries = 0;
    int maxRetries = 3;
    bool isErrorConnect = false;
    std::string errorMessage;
    DateTime now;  ///< UTC, from the service.
    bool isInitialized = false;
    Ref<Object> summerSpecialAdPanel;
    Ref<ui::Text> timeLeftText;
    Ref<ui::Image> summerSaleImgSp;
    double time = 0;  ///< Seconds left.
    bool isPramotionEnd = false;
    DateTime startTime = DateTime::FromDate(2018, 6, 23, 16, 43, 0);

    void OnStart() override;
    void Update() override;
    /// A tap on the banner opens the special offers on the one whose end its countdown names, or the nearest.
    void OpenOffers();

    /// "2030-01-01T07:00-05:00" as UTC; none for any other text.
    static std::optional<DateTime> ParseWorldTime(const std::string& text);
    /// "2030:01:05:23:59:00"; none unless it is six numbers of a real date.
    static std::optional<DateTime> ParseStartTime(const std::string& text);
    /// Hours in all, minutes and seconds: "51:00:00".
    static std::string Countdown(double seconds);

private:
    Routine LoadBanner();
    Routine InitializeDate();
    Routine ShowFile();
};

/// The banner, `width` wide (600 by 90 at full size) with its countdown beside it; it is hidden until it may show.
ui::Node BuildSummerSpecial(ui::Node parent, float width);
