#pragma once

#include <memory>
#include <vector>

#include "game/openworld/base_event.h"

/// The authored records of the challenge events, one collection a kind, made from the courses of assets/events. Each
/// is one shared data asset: what a loader writes into a record stays on it for the rest of the run.
template <class Record>
class EventDataCollection : public IEventDataCollection<Record> {
public:
    std::vector<Record> _levelsData;

    std::vector<Record>& LevelsData() override { return _levelsData; }
    Record& GetData(int id) override;
};

class SpeedControlDataCollection final : public EventDataCollection<SpeedControlEventData> {
public:
    static constexpr char kPath[] = "Events/SpeedControlDataCollection";
    static std::shared_ptr<SpeedControlDataCollection> Shared();
};

class ValetParkingDataCollection final : public EventDataCollection<ValetParkingEventdata> {
public:
    static constexpr char kPath[] = "Events/ValetParkingDataCollection";
    static std::shared_ptr<ValetParkingDataCollection> Shared();
};

class StuntEventDataCollection final : public EventDataCollection<StuntEventData> {
public:
    static constexpr char kPath[] = "Events/StuntEventDataCollection";
    static std::shared_ptr<StuntEventDataCollection> Shared();
};

/// Registers the three collections as data assets.
void RegisterEventDataCollections();
