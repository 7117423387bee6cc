/*
 * Joins the minimap's reports and hangs six components under the given root, each on a child
 * object of its own. A repeated call joins the reports only once, but goes through the `AddChild`
 * calls again.
 */
#include "game/analytics/register.h"

#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/date_master.h"
#include "game/analytics/minimap_reports.h"
#include "game/analytics/remote/vnl_dynamic.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/analytics/vnl_firebase_initialize.h"

void AddAnalyticsServices(Object& root) {
    JoinMinimapReports();
    root.AddChild("Analytics").Add<VNLFirebaseInitialize>();
    root.AddChild("RemoteConfig").Add<VNLFirebaseRemoteConfig>();
    root.AddChild("GameInit").Add<VNLDynamic>();
    root.AddChild("Attribution").Add<AdjustEventHandler>();
    root.AddChild("DateMaster").Add<DateMaster>();
    root.AddChild("DayTracker").Add<DayTrackEventHandler>();
}
