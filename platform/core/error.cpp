#include "platform/core/error.h"

Error::Error(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)), callStack_(CallStack::Here()) {}

std::exception_ptr Errors::Inner(const std::exception_ptr& error) {
    const Error* ours = As<Error>(error);
    return ours ? ours->inner() : nullptr;
}

std::string Errors::Message(const std::exception_ptr& error) {
    const auto* exception = As<std::exception>(error);
    return exception ? exception->what() : "";
}

std::string Errors::TypeName(const std::exception_ptr& error) {
    const auto* exception = As<std::exception>(error);
    return exception ? NameOf(typeid(*exception)) : "Unknown exception";
}

std::string Errors::Describe(const std::exception_ptr& error) {
    std::string text = TypeName(error) + ": " + Message(error);
    if (const std::exception_ptr inner = Inner(error)) text += " ---> " + Describe(inner);
    return text;
}

std::string NameOf(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
