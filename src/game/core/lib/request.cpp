/*
 * Writes request log lines under the request's type name and empties its signals, leaving the
 * completed one to the subclass that knows its type.
 */
#include "game/core/lib/request.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace VNL::Processes {

std::string PrefixedLine(const std::type_info& type, std::string_view message) {
    // The demangled name is allocated with `malloc`, hence `free` as deleter; on failure it is
    // null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Format("{0}:- {1}", ToUpper(Replace(name ? name.get() : type.name(), "::", ".")), message);
}

void RequestBase::Clear() {
    OnStarted.Clear();
    OnProgress.Clear();
    ClearCompleted();
    OnFailed.Clear();
}

void RequestBase::Log(std::string_view message) const {
    // `typeid` on the object gives its dynamic type, so a subclass logs under its own name.
    LogInfo(PrefixedLine(typeid(*this), message));
}

void RequestBase::LogError(std::string_view message) const {
    ::LogError(PrefixedLine(typeid(*this), message));
}

}  // namespace VNL::Processes
