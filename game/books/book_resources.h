/*
 * Declares the call that registers the jigsaw's resources under their names.
 */
#pragma once

void AddBookResources();
