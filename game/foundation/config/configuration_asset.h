#pragma once

#include <memory>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"

/// The one T of this run: the data asset of that name, or else a T with its defaults.
template <class T>
T& ConfigurationAsset(std::string_view name) {
    static Static<std::shared_ptr<T>> cached;
    std::shared_ptr<T>& asset = *cached;
    if (!asset) asset = Resources::Load<T>(name);
    if (!asset) {
        asset = std::make_shared<T>();
        Log::Warning("The asset \"{}\" was not found in the resources; using its defaults.", name);
    }
    return *asset;
}
