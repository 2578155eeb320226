#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/call_stack.h"

/// The base of our exceptions: a message, and the failure that caused this one, if any.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr);

    std::string message() const { return what(); }
    const std::exception_ptr& inner() const { return inner_; }
    /// Where it was made.
    const CallStack& callStack() const { return callStack_; }

private:
    std::exception_ptr inner_;
    CallStack callStack_;
};

/// A Ref was used while empty, or after its target was destroyed.
class DeadRefError final : public Error {
public:
    using Error::Error;
};

/// The caller passed something that the operation cannot accept.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// The operation makes no sense in the current state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A text or file is not in the form that it should have.
class FormatError : public Error {
public:
    using Error::Error;
};

/// Looks into stored exceptions. A pointer that is returned is valid as long as `error` is.
namespace Errors {

/// The exception itself, if it is an E.
template <class E>
const E* As(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E& match) {
        return &match;
    } catch (...) {
    }
    return nullptr;
}

std::exception_ptr Inner(const std::exception_ptr& error);

/// The first E among the exception and its causes.
template <class E>
const E* Find(std::exception_ptr error) {
    for (; error; error = Inner(error)) {
        if (const E* match = As<E>(error)) return match;
    }
    return nullptr;
}

std::string Message(const std::exception_ptr& error);

/// The exception's class, without namespaces.
std::string TypeName(const std::exception_ptr& error);

/// "Type: message", followed by " ---> " and the same for each cause.
std::string Describe(const std::exception_ptr& error);

}  // namespace Errors

/// A type's name as it is written in code, without namespaces.
std::string NameOf(const std::type_info& type);
