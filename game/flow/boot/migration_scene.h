#pragma once

/// The scene in which old saves are brought up to date, behind a picture to wait by.
void BuildMigrationScene();
