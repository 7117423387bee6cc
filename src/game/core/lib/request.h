#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/signal.h"

namespace VNL::Processes {

/// A line of the in-house library's log: the full type name in capitals, ":- " and the message.
std::string PrefixedLine(const std::type_info& type, std::string_view message);

/// Lets a holder stop a request without knowing its kind.
template <class T>
class IRequest {
public:
    virtual ~IRequest() = default;
    virtual void Stop() = 0;
};

/// What all requests share, whatever their result.
class RequestBase : public Owner {
public:
    enum class State { READY, PROCESSING, COMPLETED, ERROR, ABORTED, TIMED_OUT };

    State Status = State::READY;
    Signal<> OnStarted;
    Signal<const std::string&, float> OnProgress;  ///< A text to show and a fraction.
    Signal<const std::string&> OnFailed;

    virtual bool IsReady() const { return Status == State::READY; }
    virtual bool IsInProgress() const { return Status == State::PROCESSING; }
    virtual bool IsCompleted() const { return Status == State::COMPLETED; }
    virtual bool IsFailed() const {
        return Status == State::ERROR || Status == State::ABORTED || Status == State::TIMED_OUT;
    }
    virtual float Progress() const { return progress; }

    virtual void Send() {}
    virtual void Stop() {}
    /// Removes every listener: the started, progress, completed and failed ones, in that order.
    void Clear();

protected:
    /// The completed signal's type belongs to the result, so only the request of that result can empty it.
    virtual void ClearCompleted() {}

    /// Both open the line with the request's full type name.
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    float progress = 0;  ///< 0..1.
};

/// A long operation that ends with a `T` or a failure. A subclass's `Send` does the work, sets `Status` and raises the
/// signals; the base changes nothing by itself.
template <class T>
class Request : public RequestBase, public IRequest<T> {
public:
    Signal<const T&> OnCompleted;

    void Stop() override {}

protected:
    void ClearCompleted() override { OnCompleted.Clear(); }
};

}  // namespace VNL::Processes
