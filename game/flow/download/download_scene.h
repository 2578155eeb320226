#pragma once

/// "DownloadScene": the troll waits for a balloon that brings the language pack. It covers the
/// whole screen, so it can stand alone or on top of the boot scene.
void BuildDownloadScene();
