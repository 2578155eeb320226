#pragma once

/// Stands in for the family's scenes: it starts the device's one child, or introduces a new one.
void BuildLoneChildScene();
