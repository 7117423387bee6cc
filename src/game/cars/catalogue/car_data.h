#pragma once

#include "engine/base/json.h"
#include "game/cars/catalogue/dynamic_car_properties.h"

/// A list of car records. A car document is laid over it entry by entry, by position.
struct CarData {
    float version = 1;
    std::vector<CarRecord> cardata;
    std::string txtCD_android;  ///< The list's own car document.
    Json _carDynamicData;       ///< The document last laid over it or written.

    /// A copy with records of its own.
    CarData Copy() const;

    /// Throws for a document of the wrong shape, leaving the records before the fault changed.
    void LoadValues(const Json& document, const CustomisationPricingData& table);

    // For authoring.

    /// Lays the list's own document over it.
    void LoadValues(const CustomisationPricingData& table);
    /// Writes the list as a document into `_carDynamicData`.
    void UpdateValues();
    /// Gives missing option lists their defaults.
    void UpdatePricingData();
    /// Sets every option's tier from the label of its price.
    void SetPriceFromPriceData();
    void LoadPricingFromOldJSON() { SetPriceFromPriceData(); }
    /// Logs names that are used twice, and counts those lines.
    int CheckDuplicates() const;
    /// From 1; 0 for an unknown car.
    int GetVehicleIndexinCategory(const std::string& name) const;

private:
    Json OwnDocument();
    void OverlayEntries(const Json& document, const CustomisationPricingData& table, bool notesDownloads);
};
