/*
 * Shows a waiting text, then turns each report into a bar and a speed, and hides the container
 * once progress reaches 1.
 */
#include "game/flow/download/downloader_ui.h"

#include "game/content/localization/localization_manager.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/label.h"

namespace {

constexpr float fastestInKilobits = 10;
constexpr std::size_t longestSpeedText = 10;
constexpr float allButDone = 0.99f;

}  // namespace

void DownloaderUI::OnStart() {
    if (!waitingText) return;
    waitingText->SetText(LocalizationManager::GetTranslation("Download.WaitingForDownloadToStart"));
}

void DownloaderUI::OnEnable() {
    if (slider) slider->SetValue(0);
    Subscribe();
}

void DownloaderUI::On_DownloadProgressUpdate(float progress, float speed, Language) {
    if (progress > 0) {
        const std::string text = speed > fastestInKilobits
                                     ? fmt::format("{:.2f} mbps", speed / 1024)
                                     : fmt::format("{:.2f} kbps", speed);
        // "12.50 mbps" has 10 characters and is shown; "100.00 mbps" has 11, so the last text
        // stays.
        if (text.size() <= longestSpeedText) speedText->SetText(text);
    }
    waitingText->sceneObject()->SetActive(false);
    // From 0.99 on the bar looks full, though the container stays until 1.
    slider->SetValue(progress >= allButDone ? 1 : progress);
    container->SetActive(progress < 1);
}
