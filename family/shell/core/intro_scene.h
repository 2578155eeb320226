#pragma once

/// "ZevrinFamilyIntro": the framework's lasting object, and the launch.
void BuildFamilyIntroScene();
