#include "services/library_settings.h"

#include "platform/core/static.h"
#include "platform/storage/json.h"

namespace {

Static<LibrarySettings> settings;

}  // namespace

LibrarySettings& LibrarySettings::current() {
    return *settings;
}

void LibrarySettings::Reports::Describe(JsonFields& f) {
    f("endPoint", reporter.endPoint);
    f("sourceFolder", builder.sourceFolder);
}

void LibrarySettings::Describe(JsonFields& f) {
    f("cloudStorage", cloudStorage);
    f("demoToken", demoToken);
    f("reports", reports);
    f("analytics", analytics);
}
