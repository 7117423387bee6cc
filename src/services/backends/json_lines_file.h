#pragma once

#include <cstdint>
#include <string>

class Json;

namespace services {

/// A log in the data folder with one JSON object a line. A full file becomes "<name>.old", replacing the one before,
/// so the two never take more than twice `kMaxBytes`. Lines that cannot be written are lost without complaint.
class JsonLinesFile {
public:
    static constexpr int64_t kMaxBytes = 512 * 1024;

    explicit JsonLinesFile(std::string fileName) : name(std::move(fileName)) {}

    /// Stamps the record with the time and appends it.
    void Append(Json record) const;

private:
    std::string name;
};

}  // namespace services
