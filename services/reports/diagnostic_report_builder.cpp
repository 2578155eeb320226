#include "services/reports/diagnostic_report_builder.h"

#include "platform/device/device.h"

IDiagnosticReportBuilder::Metadata DeviceMetadata() {
    const DeviceFacts& device = Device::facts();
    return {
        {"os", device.operatingSystem},
        {"deviceModel", device.model},
        {"deviceName", device.name},
        {"processorType", device.processor},
        {"systemMemorySize", std::to_string(device.memoryMegabytes)},
        {"graphicsMemorySize", std::to_string(device.graphics.megabytes)},
        {"graphicsDeviceName", device.graphics.name},
        {"graphicsDeviceVendor", device.graphics.vendor},
        {"graphicsDeviceVersion", device.graphics.version},
        {"graphicsDeviceType", device.graphics.api},
    };
}
