#pragma once

#include <array>

#include "engine/base/json.h"
#include "engine/scene/component.h"

/// Copies the level-target documents, which say what each level pays, into the arrays of the preference store that the
/// level controller reads. It does so once a run.
class LoadDynamicData : public Component {
public:
    static inline Ref<LoadDynamicData> dynamicData;

    std::string json_City_Driving_string, json_Mission_string, json_Night_string;
    /// The documents as last parsed; null before.
    Json dynamic_City_Driving_Data, dynamic_Mission_Data, dynamic_Night_Data;

    void OnCreate() override;
    void OnStart() override;

    void LoadValuesOffline();
    /// Fetches the lessons' and the challenges' documents; one that cannot be had is replaced by the shipped one.
    Routine LoadValuesOnline();
    /// Applies each document that is not older than the one applied before. If any is unreadable, none is applied.
    void populateValues();
    /// Each copies one document into its chapter's arrays, when its version is not older than the one applied last.
    void loadTargetsCityDriving(const Json& document);
    void loadTargetsMission(const Json& document);
    void loadTargetsNight(const Json& document);

private:
    void ReadShippedDocuments();
};
