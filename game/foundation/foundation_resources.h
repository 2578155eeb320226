#pragma once

class IPlayingChild;
class ITexts;
struct ServiceSettings;

/// Sets up the layers, and adds the game's configuration and the templates that all scenes share.
/// It comes before every other game feature's resources, and takes from the folders above what the
/// foundation asks of them: the child who is playing, from the saves, and the texts, from the
/// content.
void AddFoundationResources(const ServiceSettings& services, IPlayingChild& child,
                            const ITexts& texts);
