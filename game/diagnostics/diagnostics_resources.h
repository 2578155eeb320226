#pragma once

struct DiagnosticsSettings;

void AddDiagnosticsResources(const DiagnosticsSettings& settings);

/// For the first scene: the console, the analytics listener, and the developers' tools that the
/// settings ask for. They last for the run.
void BuildDiagnostics();
