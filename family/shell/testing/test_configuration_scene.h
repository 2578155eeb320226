#pragma once

/// Lets a tester fill in the TestSettings, and then starts the framework with them.
void BuildTestConfigurationScene();
