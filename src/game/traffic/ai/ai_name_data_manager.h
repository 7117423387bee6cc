#pragma once

#include <string>
#include <vector>

/// The names shown over other drivers, by country: the data asset "AINameData".
struct AINameDataManager {
    struct AINameDataManagerHelperData {
        std::string countryName;
        std::string flagImage;  ///< A picture's path.
        std::vector<std::string> aiNames;
    };

    std::vector<AINameDataManagerHelperData> aiNameDataManagerHelperData;
};
