#pragma once

#include "platform/scene/behaviour.h"

/// The base of the views of a language pack's download, by which the download scene is recognized.
class DownloaderUI : public Behaviour {};
