#pragma once

struct ZevrinFamilyProductSettings;

/// Makes the product's settings those of this run, and adds the shell's templates.
void AddShellResources(const ZevrinFamilyProductSettings& settings);
