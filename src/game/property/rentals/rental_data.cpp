/*
 * Reads the list of rental cars from a JSON asset and hands it out through the asset store. Load
 * registers the reader before asking for the asset; the loaded rents can then be overridden by
 * position and looked up by car name.
 */
#include "game/property/rentals/rental_data.h"

#include <charconv>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace {

RentalData Read() {
    RentalData read;
    const Json stored = assets::ReadJson(std::string(RentalData::ResourcePath) + ".json");
    if (!stored["rentalData"].IsArray()) {
        LogError("RentalData: no list of rental cars");
        return read;
    }
    for (const Json& entry : stored["rentalData"].Items())
        read.rentalData.push_back({entry["carName"].String(), entry["rent"].Int()});
    return read;
}

/// 0 for a text that is not a whole number.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "120" gives 120, while "12a" stops short of the end and
    // gives 0. Empty or overflowing text sets the error and also gives 0.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

std::shared_ptr<RentalData> RentalData::Load() {
    // A static is initialised once, so repeated loads do not register the reader again.
    static const bool isRegistered = (assets::Register<RentalData>(ResourcePath, Read), true);
    (void)isRegistered;
    return assets::Load<RentalData>(ResourcePath);
}

void RentalData::ApplyRemoteRents(const std::vector<std::string>& remote) {
    for (size_t i = 0; i < rentalData.size() && i < remote.size(); ++i) {
        const int rent = WholeNumber(remote[i]);
        if (rent > 0) rentalData[i].rent = rent;
    }
}

const CarRent* RentalData::Find(const std::string& carName) const {
    for (const CarRent& entry : rentalData)
        if (entry.carName == carName) return &entry;
    return nullptr;
}
