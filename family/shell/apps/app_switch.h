#pragma once

#include <functional>
#include <string>

#include "platform/core/ordered_map.h"

struct AppItem;
class ZevrinFamilyManager;

/// What a tap on an app of the family does.
namespace ZevrinFamilyManagerAppSwitchExtension {

using QueryParams = OrderedMap<std::string, std::string>;

/// Calls back for this app, switches to one that is installed, and shows any other in the store.
void OpenApp(ZevrinFamilyManager& manager, const AppItem& item,
             const std::function<void()>& onThisAppButtonClicked, bool useParentGate,
             const QueryParams& additionalQueryParams = {});
/// Tells the other app who sent the child, and which child it is.
void TaskSwitchToApp(const ZevrinFamilyManager& manager, std::string url, const std::string& path,
                     const QueryParams& additionalQueryParams = {});
void OpenStorePage(const ZevrinFamilyManager& manager, const AppItem& item);

}  // namespace ZevrinFamilyManagerAppSwitchExtension
