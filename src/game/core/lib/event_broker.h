#pragma once

#include <string>

#include "engine/base/callback.h"

/// Passes notifications between components that share only a name.
namespace VNL::Events::EventBroker {

/// Adding the same owner and method twice under one name adds it once.
void AddListener(const std::string& eventName, const Owner& owner, MethodId method, Action listener);
template <class T>
void AddListener(const std::string& eventName, T& owner, void (T::*method)()) {
    AddListener(eventName, owner, method, {owner, method});
}
void RemoveListener(const std::string& eventName, const Owner& owner, MethodId method);
/// A listener added during the raise is called in the same raise.
void RaiseEvent(const std::string& eventName);

}  // namespace VNL::Events::EventBroker
